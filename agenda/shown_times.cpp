// An appointment's times on the agenda's clocks, and the user's back in the appointment's zone.
#include "agenda/shown_times.h"

#include <QLocale>

namespace velmo {

TAppointment ShownIn(TAppointment appointment, const QTimeZone& zone)
{
    // The instants stay the same, only their clocks change. An all-day appointment is left alone:
    // midnight in Paris is still the day before in UTC, and its date would move.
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
    // The way back from ShownIn: 10:00 in Paris in winter becomes 09:00 for an appointment kept in
    // UTC, the same instant. Without a valid time to replace there is no zone to return to.
    return replaced.isValid() && given.isValid() ? given.toTimeZone(replaced.timeZone()) : given;
}

QString OwnZoneNote(const TAppointment& appointment, const QTimeZone& shown)
{
    // Give the appointment as it is kept, before ShownIn: once converted, its start has the zone
    // shown and the note is empty.
    const QTimeZone own = appointment.Start.timeZone();
    if (appointment.AllDay || appointment.Floating || !appointment.Start.isValid() || own == shown)
        return QString();
    const QString where = own.id() == "UTC" || own == QTimeZone::utc()
                              ? QStringLiteral("En temps universel (UTC)")
                              : QStringLiteral("À l'heure de %1").arg(QString::fromUtf8(own.id()));
    const QString start = QLocale(QLocale::French, QLocale::France)
                              .toString(appointment.Start, QStringLiteral("dddd d MMMM yyyy 'à' HH:mm"));
    return QStringLiteral("%1 : %2%3.")
        .arg(where, start, appointment.IsRecurring() ? QStringLiteral(" ; la périodicité suit ce fuseau") : QString());
}

} // namespace velmo
