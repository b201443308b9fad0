#pragma once
// Names that the writing and the reading of vCard files share.
#include <QString>

namespace velmo {

// The formatted name written for a contact with neither name nor first name; read back, it is no name.
inline QString NoNameCardText() { return QStringLiteral("Sans nom"); }
// Our own property for the door code, which no standard property holds.
inline QString DoorCodePropertyName() { return QStringLiteral("X-VELMO-CODE-PORTE"); }

} // namespace velmo
