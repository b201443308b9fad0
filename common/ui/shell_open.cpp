#include "common/ui/shell_open.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace velmo {

namespace {

TShellOpenHook& ShellOpenHook()
{
    static TShellOpenHook hook;
    return hook;
}

} // namespace

void ShellOpen(const QString& target, const QString& parameters)
{
    if (ShellOpenHook()) {
        ShellOpenHook()(target, parameters);
        return;
    }
    const QFileInfo file(target);
    if (file.isFile() && file.isExecutable()) {
        QProcess::startDetached(file.absoluteFilePath(), QProcess::splitCommand(parameters));
        return;
    }
    const bool isAddress = target.contains(QStringLiteral("://")) || target.startsWith(QStringLiteral("mailto:"));
    QDesktopServices::openUrl(isAddress ? QUrl(target) : QUrl::fromLocalFile(file.absoluteFilePath()));
}

void SetShellOpenHook(TShellOpenHook hook)
{
    ShellOpenHook() = std::move(hook);
}

} // namespace velmo
