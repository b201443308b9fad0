#include "app/ui/app_icon.h"

// The picture is compiled into a static library: register it before the first use.
static void InitAppIcon()
{
    Q_INIT_RESOURCE(app_icon);
}

namespace velmo {

QIcon VelmoIcon()
{
    static const bool registered = (InitAppIcon(), true);
    Q_UNUSED(registered);
    return QIcon(QStringLiteral(":/icons/velmo.png"));
}

} // namespace velmo
