#pragma once
// The reminders of an event in iCalendar form. Read, each VALARM becomes a reminder with its
// trigger and its exact text; written, a reminder is that text again, untouched, so that its
// action, sound, repeats and the properties of other programs stay. The alarm of one of the labels
// is the VALARM that AlarmOf writes, which other calendars ring too.
#include "agenda/appointment.h"
#include "agenda/icalendar_zones.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <libical/ical.h>

namespace velmo {

// The VALARMs of an event's exact text (`bytes`, which libical read as `event`), in order: each
// one's trigger (an instant read with `times`; a trigger libical cannot read, or none, is Unread)
// and its bytes.
QList<TReminder> RemindersOf(icalcomponent* event, QByteArrayView bytes, TICalTimeReader& times);

// The VALARM of the label's alarm, offsetSeconds from the start: ACTION:DISPLAY, the trigger
// related to the start, and the subject as DESCRIPTION.
icalcomponent* AlarmOf(const TAppointment& item, qint64 offsetSeconds);
// Whether the reminders of the event libical read are only the VALARM that AlarmOf writes for the
// item's label (its action, its trigger from the start, the subject, nothing else): an appointment
// of ours, whose label gives that alarm again.
bool IsLabelAlarm(icalcomponent* event, const QList<TReminder>& reminders, const TAppointment& item);

// The text of an event written anew with the VALARM of each of the item's reminders before its
// END line: its source, or, for a reminder made here, one written from its trigger.
QByteArray WithReminders(QByteArray event, const TAppointment& item);

} // namespace velmo
