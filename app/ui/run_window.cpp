#include "app/ui/run_window.h"

#include "app/cli/command_line.h"
#include "app/ui/app_icon.h"
#include "app/ui/application.h"
#include "app/ui/main_window.h"
#include "app/ui/qt_french_texts.h"
#include "app/ui/start_failure.h"
#include "app/ui/termination_signals.h"

#include <QApplication>
#include <QTimer>

#include <iostream>
#include <memory>

namespace velmo {

namespace {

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
    // Before the message loop runs, the only loops are those of message boxes: a termination request
    // closes the box shown and is kept for the main window, once it exists.
    TTerminationSignals termination;
    bool terminationRequested = false;
    const QMetaObject::Connection beforeWindow =
        QObject::connect(&termination, &TTerminationSignals::Requested, &app, [&terminationRequested] {
            terminationRequested = true;
            if (QWidget* box = QApplication::activeModalWidget())
                box->close();
        });

    TProgramFolder folder;
    const int status = RunCommand(std::string(), std::cout, std::cerr,
                                  [&] { folder = ParseWindowOptions(argc, argv, places); });
    if (status != ExitSuccess)
        return status;

    // The list-merge dialog of the contacts module is created here, before the main window.
    std::unique_ptr<TFormMain> mainWindow;
    try {
        PrepareProgramFolder(folder, places);
        mainWindow = std::make_unique<TFormMain>(folder.Path, SettingsFileOf(folder));
    } catch (const std::exception& error) {
        return ReportStartFailure(error);
    }
    app.setWindowIcon(VelmoIcon());
    QObject::connect(mainWindow.get(), &TFormMain::QuitPosted, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    QObject::disconnect(beforeWindow);
    QObject::connect(&termination, &TTerminationSignals::Requested, mainWindow.get(), &TFormMain::Quitter1Click);
    if (terminationRequested)
        QTimer::singleShot(0, mainWindow.get(), &TFormMain::Quitter1Click);
    return app.exec();
}

} // namespace velmo
