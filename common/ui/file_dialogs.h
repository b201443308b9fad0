#pragma once
// The dialogs that choose a file to read or to write, with a hook through which tests answer them.
#include <QString>
#include <functional>

class QWidget;

namespace velmo {

enum class TFileDialogKind { Open, Save };

// The chosen path, or an empty text when the user cancels. A save dialog asks before replacing a file.
QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter);
QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter);

using TFileDialogHook = std::function<QString(TFileDialogKind kind, const QString& caption, const QString& filter)>;
// Replaces both dialogs (an empty hook restores them).
void SetFileDialogHook(TFileDialogHook hook);

} // namespace velmo
