#pragma once
// The program's icon, for its windows and its notification-area icon.
#include <QIcon>

namespace velmo {

QIcon VelmoIcon();

} // namespace velmo
