#include "app/ui/application.h"

#include "common/ui/message_box.h"

namespace velmo {

bool DispatchGuarded(const std::function<bool()>& dispatch)
{
    QString message;
    try {
        return dispatch();
    } catch (const std::exception& e) {
        message = ErrorText(e);
    } catch (...) {
        message = QStringLiteral("Erreur inconnue");
    }
    MsgBox(message, MB_OK | MB_ICONERROR, QStringLiteral("Velmo"));
    return false;
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    return DispatchGuarded([&] { return QApplication::notify(receiver, event); });
}

} // namespace velmo
