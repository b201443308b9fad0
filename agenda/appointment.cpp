// The names of an appointment's states.
#include "agenda/appointment.h"

namespace velmo {

QString AvailabilityCaption(TAvailability state)
{
    switch (state) {
    case TAvailability::Free:
        return QStringLiteral("Libre");
    case TAvailability::Tentative:
        return QStringLiteral("Variable");
    case TAvailability::Busy:
        return QStringLiteral("Occupé");
    case TAvailability::OutOfOffice:
        return QStringLiteral("Sorti");
    }
    return {};
}

} // namespace velmo
