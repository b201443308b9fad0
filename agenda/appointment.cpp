// The names of an appointment's states, and its content apart from its revision.
#include "agenda/appointment.h"

namespace velmo {

bool SameContent(const TAppointment& a, const TAppointment& b)
{
    TAppointment revised = a;
    revised.Sequence = b.Sequence;
    revised.LastModified = b.LastModified;
    return revised == b;
}

QDateTime ChangeTime(const QDateTime& instant)
{
    return QDateTime::fromSecsSinceEpoch(instant.toSecsSinceEpoch()).toUTC();
}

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
