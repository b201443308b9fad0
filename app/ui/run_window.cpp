#include "app/ui/run_window.h"

#include "app/cli/command_line.h"
#include "app/ui/app_icon.h"
#include "app/ui/application.h"
#include "app/ui/main_window.h"
#include "app/ui/qt_french_texts.h"
#include "app/ui/start_failure.h"

#include <QFileInfo>

#include <iostream>
#include <memory>

namespace velmo {

namespace {

struct TWindowOptions {
    QString ProgramFolder; // ends with '/'
    QString IniPath;       // empty: the program's own settings file
};

// velmo [--folder DIR], from the arguments Qt left; refuses a bad one (RefuseCommandLine).
TWindowOptions ParseWindowOptions(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    const TCommandLine line = ParseCommandLine(args, {{"--folder"}});
    TWindowOptions options;
    options.ProgramFolder =
        ProgramFolderOption(line, QFileInfo(QCoreApplication::applicationFilePath()).absolutePath());
    if (line.Has("--folder"))
        options.IniPath = options.ProgramFolder + QStringLiteral("velmo.ini");
    return options;
}

} // namespace

int RunWindow(int argc, char** argv)
{
    TApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Velmo"));
    app.setApplicationDisplayName(QStringLiteral("Velmo"));
    InstallQtFrenchTexts(app);
    // Hidden into the notification area the window is not "closed": the program ends only when the
    // main window closes or "Quitter" is chosen.
    app.setQuitOnLastWindowClosed(false);

    TWindowOptions options;
    const int status = RunCommand(std::string(), std::cout, std::cerr,
                                  [&] { options = ParseWindowOptions(argc, argv); });
    if (status != ExitSuccess)
        return status;

    // The list-merge dialog of the contacts module is created here, before the main window.
    std::unique_ptr<TFormMain> mainWindow;
    try {
        mainWindow = std::make_unique<TFormMain>(options.ProgramFolder, options.IniPath);
    } catch (const std::exception& error) {
        return ReportStartFailure(error);
    }
    app.setWindowIcon(VelmoIcon());
    QObject::connect(mainWindow.get(), &TFormMain::QuitPosted, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    return app.exec();
}

} // namespace velmo
