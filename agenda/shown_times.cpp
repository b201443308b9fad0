// An appointment's times on the agenda's clocks, and the user's back in the appointment's zone.
#include "agenda/shown_times.h"

namespace velmo {

TAppointment ShownIn(TAppointment appointment, const QTimeZone& zone)
{
    if (!appointment.AllDay) {
        appointment.Start = appointment.Start.toTimeZone(zone);
        appointment.End = appointment.End.toTimeZone(zone);
    }
    return appointment;
}

QList<TOccurrence> ShownIn(QList<TOccurrence> occurrences, const QTimeZone& zone)
{
    for (TOccurrence& occurrence : occurrences)
        occurrence.Item = ShownIn(std::move(occurrence.Item), zone);
    return occurrences;
}

QDateTime InZoneOf(const QDateTime& given, const QDateTime& replaced)
{
    return replaced.isValid() && given.isValid() ? given.toTimeZone(replaced.timeZone()) : given;
}

} // namespace velmo
