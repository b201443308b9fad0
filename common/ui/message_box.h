#pragma once
// The program's message box, with a hook through which tests script the answers.
#include <QString>
#include <exception>
#include <functional>

namespace velmo {

// Message box flags and results, with the values callers and stored habits rely on.
inline constexpr int MB_OK = 0x00;
inline constexpr int MB_YESNOCANCEL = 0x03;
inline constexpr int MB_YESNO = 0x04;
inline constexpr int MB_ICONERROR = 0x10;
inline constexpr int MB_ICONQUESTION = 0x20;
inline constexpr int MB_ICONINFORMATION = 0x40;
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Modal message box; Yes/No and Yes/No/Cancel sets get the question icon. Returns the button code.
int MsgBox(const QString& message, int flags, const QString& caption = QStringLiteral("Velmo"));
// Replaces the message box (tests script the answers). The hook receives the final flags
// (question icon included). An empty hook restores the real message box.
using TMsgBoxHook = std::function<int(const QString& message, int flags, const QString& caption)>;
void SetMsgBoxHook(TMsgBoxHook hook);

// The end of the session: from now on no message box waits for the user. The boxes and dialogs
// open close with their cancel answer; later message boxes are not shown, give that answer at
// once (Cancel, else No, else OK) and their message goes to the error stream.
void EndInteraction();
bool InteractionEnded();
// Boxes wait for the user again: for a program that goes on after a session ended (tests).
void RestoreInteraction();

// The French sentence of an error (ErrorMessage) for a message box.
QString ErrorText(const std::exception& error);

} // namespace velmo
