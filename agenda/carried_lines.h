#pragma once
// What an appointment's text holds beyond the appointment's fields: the attendees, the organiser,
// the categories, the status, the properties of other programs, the components it holds but its
// alarms. An appointment written anew carries them on, so that a change of the user's changes
// nothing else.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>

typedef struct icalcomponent_impl icalcomponent;

namespace velmo {

// Whether the writer writes a property of that name (in upper case) of an event from the
// appointment's fields.
bool IsWrittenEventProperty(QByteArrayView name);

// The lines of an event's text that a text written anew carries on, each with its folded lines
// and ending with CR LF: its own property lines of a name the writer does not
// write; those of a name it writes that libical could not read (but the recurrence's, which the
// series keeps), or the text properties the
// writer writes (SUMMARY, LOCATION, DESCRIPTION) given with parameters, which stand in for the
// written one while its value stays the same (CarryOn), and a DURATION, which stands in for the
// written DTEND while the length stays the same, and another program's COLOR, which stands in for
// the written one while it names the same alarm choice; then each component it holds but its
// alarms (the reminders'), whole. `parsed` is libical's reading of the text: it marks the lines it could not read.
QList<QByteArray> CarriedLinesOf(QByteArrayView event, icalcomponent* parsed);

// The lines to write into an event written anew (`event`, not yet a text) that carry on its
// carried lines: a line of a property the event holds itself stands in for it when their values
// are the same (the property is then taken out of `event`), and is left out otherwise, as is one
// of a property the writer writes that the event does not hold (but one too large to be read,
// which no field took the place of); the other lines are all given. They go before the event's first alarm, or before its end.
QByteArray CarryOn(icalcomponent* event, const QList<QByteArray>& carried);

} // namespace velmo
