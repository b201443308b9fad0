#pragma once
// The agenda in iCalendar form (RFC 5545), written and read with libical. The same text is the
// storage file "scheduler.dat" and what "Export iCalendar" writes: every field, the recurrence
// (RRULE, the file's own line when the fields do not express it: kept_rule.h; EXDATE, overridden
// occurrences by RECURRENCE-ID), every instant of the years 1 to 9999 (with its zone, in UTC or
// floating, as it was read), the availability
// (X-MICROSOFT-CDO-BUSYSTATUS and TRANSP), the alarm choice (its exact colour in our own
// property, the nearest COLOR name, and a VALARM so that other calendars ring too) or, in place of
// that VALARM, the reminders as the file gave them (icalendar_reminders.h), the revision
// (SEQUENCE when above 0, LAST-MODIFIED in UTC), and one VTIMEZONE for each time zone used.
#include "agenda/agenda_content.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QTimeZone>

namespace velmo {

// The calendar text, UTF-8 with CR LF line ends, every appointment written anew.
QByteArray WriteICalendar(const QList<TAppointment>& appointments);

struct TICalendarText {
    QByteArray Text;
    QHash<QString, QByteArray> Sources; // the bytes written for each appointment, by AppointmentKey
};
// The agenda with the parts it keeps: an appointment whose text holds its source is written as
// that source, any other anew with the lines its text carries. After our VERSION, PRODID and
// CALSCALE come the calendar's own lines kept, the VTIMEZONEs written anew, then those kept whose
// TZID is not among them (each TZID once), the appointments, and the blocks kept, in their order.
// An overridden occurrence's RECURRENCE-ID follows its series (a date for an all-day series),
// taken from `agenda` when the content holds only some of its appointments.
TICalendarText WriteICalendarContent(const TAgendaContent& content, const TAgendaContent* agenda = nullptr);

// The agenda of a calendar text, read in parts: the text may hold several VCALENDARs, CR LF or LF
// line ends and a BOM. Each VEVENT is read alone, with the VTIMEZONEs of its calendar; its exact
// bytes become its text's source. Times stay as the file writes them: with a TZID, in the zone of
// Qt's that agrees with the file's VTIMEZONE for it (else, without a VTIMEZONE, the zone Qt knows
// by that id or Windows zone name; a VTIMEZONE that no zone agrees with gives its instants in
// UTC); UTC times in UTC; floating times in `zone` as Floating appointments; dates are all-day
// appointments in `zone`. Each VALARM is a reminder, but the one our label writes, which is that
// label again. The colour is our own colour property, else the label nearest to the reminder that
// rings first, else to the COLOR. An event without a UID, or whose UID another event of the
// text has, is named anew (the same name at each reading) and has no source.
// Kept as their bytes, not read: the events without a readable start, those with an instant that
// no file can hold once read (past the year 9999 in UTC and in its zone), those libical cannot
// parse, unterminated or nested too deeply, a second override of the same occurrence (each with
// its reason), every other component, and the calendar's own properties.
// Throws EVelmoError (CalendarUnreadable, values: what is wrong, in French) when the text holds no
// VCALENDAR.
TAgendaContent ReadICalendarContent(const QByteArray& text, const QTimeZone& zone);
// Its appointments alone.
QList<TAppointment> ReadICalendar(const QByteArray& text, const QTimeZone& zone);

} // namespace velmo
