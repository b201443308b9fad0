#pragma once
// The agenda shows every time on the clocks of its own zone, the user's, whatever zone an
// appointment keeps (appointment.h): the views place them so, and what lists dates and hours (the
// exports, the alarms) takes them from here. What the user gives is on the same clocks, and goes
// back into the appointment's own zone.
#include "agenda/appointment.h"

#include <QList>
#include <QString>
#include <QTimeZone>

namespace velmo {

// The appointment with its start and end in `zone`, the same instants; an all-day appointment's
// dates are the agenda's already, and stay.
TAppointment ShownIn(TAppointment appointment, const QTimeZone& zone);
QList<TOccurrence> ShownIn(QList<TOccurrence> occurrences, const QTimeZone& zone);
// A time the user gave, as the same instant in the zone of the time it replaces (unchanged when
// that one is invalid): an appointment keeps its own zone through the user's changes.
QDateTime InZoneOf(const QDateTime& given, const QDateTime& replaced);
// What the editor says of an appointment kept in another zone than `shown`: its start on the
// clocks of its own zone, "À l'heure de Australia/Sydney : mardi 15 décembre 2026 à 09:30 ; la
// périodicité suit ce fuseau." ("En temps universel (UTC) : …"; the last words for a series only).
// Empty for an all-day or floating appointment, and for one in `shown` itself.
QString OwnZoneNote(const TAppointment& appointment, const QTimeZone& shown);

} // namespace velmo
