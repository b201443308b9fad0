#include "app/ui/run_window.h"

#include "app/cli/command_line.h"
#include "app/ui/app_icon.h"
#include "app/ui/application.h"
#include "app/ui/main_window.h"
#include "app/ui/qt_french_texts.h"
#include "app/ui/read_only_reason.h"
#include "app/ui/start_failure.h"
#include "app/ui/session_end.h"
#include "common/file_bytes.h"
#include "common/system/folder_instance.h"

#include <QApplication>
#include <QFileInfo>
#include <QSessionManager>

#include <iostream>
#include <memory>

namespace velmo {

namespace {

// How long a second start waits for the window that holds the folder to answer.
constexpr int HandOverWaitMs = 5000;
// The session's end saves within this time, or the program ends without finishing.
constexpr unsigned EndDeadlineSeconds = 4;

// velmo [--folder DIR], from the arguments Qt left: the folder chosen, before anything is created;
// refuses a bad command line (RefuseCommandLine).
TProgramFolder ParseWindowOptions(int argc, char** argv, const TFolderPlaces& places)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    return ChooseProgramFolder(GivenFolder(ParseCommandLine(args, {{"--folder"}})), places);
}

} // namespace

int RunWindow(int argc, char** argv, const TFolderPlaces& places)
{
    TApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Velmo"));
    app.setApplicationDisplayName(QStringLiteral("Velmo"));
    app.setDesktopFileName(QStringLiteral(VELMO_DESKTOP_ID));
    InstallQtFrenchTexts(app);
    // Hidden into the notification area the window is not "closed": the program ends only when the
    // main window closes or "Quitter" is chosen.
    app.setQuitOnLastWindowClosed(false);
    // The end of the session never waits for a click, even before the window exists.
    TTerminationSignals::SetDeadline(EndDeadlineSeconds);
    TSessionEnd sessionEnd;
    std::unique_ptr<TFormMain> mainWindow;

    TProgramFolder folder;
    const int status = RunCommand(std::string(), std::cout, std::cerr,
                                  [&] { folder = ParseWindowOptions(argc, argv, places); });
    if (status != ExitSuccess)
        return status;

    std::unique_ptr<TFolderInstance> instance;
    try {
        // A folder made now holds nothing another window could be using.
        if (!QFileInfo(folder.Path).isDir())
            PrepareProgramFolder(folder, places);
        instance = std::make_unique<TFolderInstance>(folder.Path);
        const TFolderClaim claim = instance->Claim(HandOverWaitMs);
        if (claim == TFolderClaim::HandedOver)
            return ExitSuccess;
        QString readOnly;
        if (claim == TFolderClaim::Owner) {
            PrepareProgramFolder(folder, places);
            RemoveAbandonedSaves(folder.Path);
            if (!instance->Listening())
                std::cerr << "Velmo : une seconde fenêtre ouverte sur ce dossier ne pourra pas ramener celle-ci au "
                             "premier plan (pas de dossier d'exécution de l'utilisateur).\n";
        } else {
            readOnly = ReadOnlyReason(claim, instance->HolderHost(), instance->HolderPid(), folder.Path);
        }
        mainWindow = std::make_unique<TFormMain>(folder.Path, SettingsFileOf(folder), readOnly);
    } catch (const std::exception& error) {
        return ReportStartFailure(error);
    }
    app.setWindowIcon(VelmoIcon());
    QObject::connect(mainWindow.get(), &TFormMain::QuitPosted, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    QObject::connect(instance.get(), &TFolderInstance::RaiseRequested, mainWindow.get(), &TFormMain::Agrandir1Click);
    // Once the window is done with the folder, a new start may take it.
    QObject::connect(mainWindow.get(), &TFormMain::QuitPosted, &app, [&instance] { instance.reset(); });
    QObject::connect(&app, &QGuiApplication::commitDataRequest, mainWindow.get(),
                     [window = mainWindow.get()](QSessionManager&) { window->CommitData(); });
    sessionEnd.SetWindow(mainWindow.get());
    return app.exec();
}

} // namespace velmo
