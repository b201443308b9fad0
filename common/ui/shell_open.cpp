#include "common/ui/shell_open.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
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
    if (IsProgramFile(target)) {
        QProcess::startDetached(file.absoluteFilePath(), QProcess::splitCommand(parameters));
        return;
    }
    const bool isAddress = target.contains(QStringLiteral("://")) || target.startsWith(QStringLiteral("mailto:"));
    QDesktopServices::openUrl(isAddress ? QUrl(target) : QUrl::fromLocalFile(file.absoluteFilePath()));
}

QString QuoteParameter(const QString& parameter)
{
    QString quoted = parameter;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

void SetShellOpenHook(TShellOpenHook hook)
{
    ShellOpenHook() = std::move(hook);
}

bool IsProgramFile(const QString& path)
{
    const QFileInfo file(path);
    if (!file.isFile() || !file.isExecutable())
        return false;
    const QMimeType type = QMimeDatabase().mimeTypeForFile(file, QMimeDatabase::MatchContent);
    for (const char* program : {"application/x-executable", "application/x-sharedlib", "application/x-shellscript"})
        if (type.inherits(QString::fromLatin1(program)))
            return true;
    return false;
}

} // namespace velmo
