#include "app/ui/run_window.h"

#include "app/cli/command_line.h"
#include "app/ui/app_icon.h"
#include "app/ui/application.h"
#include "app/ui/main_window.h"
#include "app/ui/qt_french_texts.h"
#include "app/ui/start_failure.h"
#include "app/ui/session_end.h"
#include "common/file_bytes.h"
#include "common/system/folder_instance.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSessionManager>
#include <QSysInfo>

#include <chrono>
#include <iostream>
#include <memory>

namespace velmo {

namespace {

// How long a second start waits for the window that holds the folder to answer.
constexpr int HandOverWaitMs = 5000;
// The session's end saves within this time, or the program ends without finishing.
constexpr std::chrono::milliseconds EndDeadline(4500);

// velmo [--folder DIR], from the arguments Qt left: the folder chosen, before anything is created;
// refuses a bad command line (RefuseCommandLine).
TProgramFolder ParseWindowOptions(int argc, char** argv, const TFolderPlaces& places)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    return ChooseProgramFolder(GivenFolder(ParseCommandLine(args, {{"--folder"}})), places);
}

// Why a window that does not hold its folder may write nothing there.
QString ReadOnlyReason(TFolderClaim claim, const TFolderInstance& instance, const QString& folder)
{
    const QString nothingSaved =
        QStringLiteral("Cette fenêtre s'ouvre en lecture seule : rien de ce que vous y changez ne sera enregistré.");
    if (claim == TFolderClaim::Unlockable)
        return QStringLiteral("Le dossier « %1 » ne peut pas être écrit. ").arg(QDir::toNativeSeparators(folder)) +
               nothingSaved;
    if (instance.HolderHost() != QSysInfo::machineHostName())
        return QStringLiteral("Velmo est déjà ouvert sur ce dossier, sur la machine « %1 ». ").arg(instance.HolderHost()) +
               nothingSaved;
    return QStringLiteral("Velmo est déjà ouvert sur ce dossier (processus %1) mais ne répond pas. ")
               .arg(instance.HolderPid()) +
           nothingSaved;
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
    TSessionEnd sessionEnd;
    sessionEnd.SetDeadline(EndDeadline);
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
        } else {
            readOnly = ReadOnlyReason(claim, *instance, folder.Path);
        }
        mainWindow = std::make_unique<TFormMain>(folder.Path, SettingsFileOf(folder), readOnly);
    } catch (const std::exception& error) {
        return ReportStartFailure(error);
    }
    app.setWindowIcon(VelmoIcon());
    QObject::connect(mainWindow.get(), &TFormMain::QuitPosted, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    QObject::connect(instance.get(), &TFolderInstance::RaiseRequested, mainWindow.get(), &TFormMain::Agrandir1Click);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, mainWindow.get(),
                     [window = mainWindow.get()](QSessionManager&) { window->CommitData(); });
    sessionEnd.SetWindow(mainWindow.get());
    return app.exec();
}

} // namespace velmo
