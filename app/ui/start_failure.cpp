#include "app/ui/start_failure.h"

#include "common/ui/message_box.h"

#include <QString>

#include <iostream>

namespace velmo {

int ReportStartFailure(const std::exception& error)
{
    const QString message = QStringLiteral("Velmo ne peut pas démarrer :\n%1").arg(ErrorText(error));
    std::cerr << message.toStdString() << '\n';
    MsgBox(message, MB_OK | MB_ICONERROR, QStringLiteral("Velmo"));
    return 1;
}

} // namespace velmo
