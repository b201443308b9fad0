#pragma once
// Opening documents, addresses and programs through the desktop, with a hook for tests.
#include <QString>
#include <functional>

namespace velmo {

// Opens a document, an address or a program through the desktop; never through a shell command line.
void ShellOpen(const QString& target, const QString& parameters = QString());
using TShellOpenHook = std::function<void(const QString& target, const QString& parameters)>;
void SetShellOpenHook(TShellOpenHook hook);

} // namespace velmo
