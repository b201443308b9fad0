#pragma once
// Opening documents, addresses and programs through the desktop, with a hook for tests.
#include <QString>
#include <functional>

namespace velmo {

// Opens a document, an address or a program through the desktop; never through a shell command line.
// Only a program file (IsProgramFile) is started, with the parameters; any other file opens in the
// program the desktop associates with its type, even when it carries the execute permission.
void ShellOpen(const QString& target, const QString& parameters = QString());
// One non-empty parameter quoted so that the started program receives it whole, whatever spaces or quotes it
// holds (the inverse of the splitting ShellOpen applies to its parameters).
QString QuoteParameter(const QString& parameter);

using TShellOpenHook = std::function<void(const QString& target, const QString& parameters)>;
void SetShellOpenHook(TShellOpenHook hook);

// An executable file whose content is a program (a compiled program or a script), as opposed to a
// document that merely has the execute permission, as files on USB and network mounts often do.
bool IsProgramFile(const QString& path);

} // namespace velmo
