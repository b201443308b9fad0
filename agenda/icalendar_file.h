#pragma once
// The agenda in iCalendar form (RFC 5545), written and read with libical. The same text is the
// storage file "scheduler.dat" and what "Export iCalendar" writes: every field, the recurrence
// (RRULE, EXDATE, overridden occurrences by RECURRENCE-ID), the availability
// (X-MICROSOFT-CDO-BUSYSTATUS and TRANSP), the alarm choice (its exact colour in our own
// property, the nearest COLOR name, and a VALARM so that other calendars ring too), and one
// VTIMEZONE for each time zone used.
#include "agenda/appointment.h"

#include <QByteArray>
#include <QList>
#include <QTimeZone>

namespace velmo {

// The calendar text, UTF-8 with CR LF line ends.
QByteArray WriteICalendar(const QList<TAppointment>& appointments);

// The appointments of a calendar text. Times with a TZID keep that zone (a TZID that names no
// zone Qt knows, not even as a Windows zone name, is read with the UTC offsets of the file's
// VTIMEZONE, into `zone`); UTC times and floating times are read in `zone`; dates are all-day
// appointments. A VALARM is
// read back into the nearest alarm choice, else the COLOR; our own colour property wins over
// both. Throws EVelmoError (CalendarUnreadable, values: what is wrong, in French) when the text
// is not an iCalendar object.
QList<TAppointment> ReadICalendar(const QByteArray& text, const QTimeZone& zone);

} // namespace velmo
