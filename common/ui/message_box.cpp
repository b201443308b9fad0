#include "common/ui/message_box.h"

#include "common/errors/error_message.h"

#include <QMessageBox>

namespace velmo {

namespace {

TMsgBoxHook& MsgBoxHook()
{
    static TMsgBoxHook hook;
    return hook;
}

constexpr int ButtonSetMask = 0x0F;
constexpr int IconMask = 0xF0;
constexpr int MB_OKCANCEL = 0x01;
constexpr int MB_ABORTRETRYIGNORE = 0x02;
constexpr int MB_RETRYCANCEL = 0x05;
constexpr int MB_ICONWARNING = 0x30;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;

QMessageBox::Icon IconOf(int flags)
{
    switch (flags & IconMask) {
    case MB_ICONERROR: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONWARNING: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

struct ButtonCode {
    QMessageBox::StandardButton button;
    int code;
};

QList<ButtonCode> ButtonsOf(int flags)
{
    switch (flags & ButtonSetMask) {
    case MB_OKCANCEL: return {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_ABORTRETRYIGNORE:
        return {{QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}};
    case MB_YESNOCANCEL:
        return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_YESNO: return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
    case MB_RETRYCANCEL: return {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}};
    default: return {{QMessageBox::Ok, IDOK}};
    }
}

int ShowMessageBox(const QString& message, int flags, const QString& caption)
{
    QMessageBox box(IconOf(flags), caption, message);
    const QList<ButtonCode> buttons = ButtonsOf(flags);
    for (const ButtonCode& b : buttons)
        box.addButton(b.button);
    box.exec();
    const QMessageBox::StandardButton pressed = box.standardButton(box.clickedButton());
    for (const ButtonCode& b : buttons)
        if (b.button == pressed)
            return b.code;
    // Closed by Escape or the window's close button: the box's "cancel" answer.
    const bool hasCancel = (flags & ButtonSetMask) == MB_OKCANCEL || (flags & ButtonSetMask) == MB_YESNOCANCEL ||
                           (flags & ButtonSetMask) == MB_RETRYCANCEL;
    return hasCancel ? IDCANCEL : buttons.front().code;
}

} // namespace

int MsgBox(const QString& message, int flags, const QString& caption)
{
    const int buttonSet = flags & ButtonSetMask;
    if (buttonSet == MB_YESNO || buttonSet == MB_YESNOCANCEL)
        flags = (flags & ~IconMask) | MB_ICONQUESTION;
    if (MsgBoxHook())
        return MsgBoxHook()(message, flags, caption);
    return ShowMessageBox(message, flags, caption);
}

void SetMsgBoxHook(TMsgBoxHook hook)
{
    MsgBoxHook() = std::move(hook);
}

QString ErrorText(const std::exception& error)
{
    return QString::fromStdString(ErrorMessage(error));
}

} // namespace velmo
