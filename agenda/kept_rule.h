#pragma once
// A series' recurrence lines kept as the file gave them. RRULEs, RDATEs and EXRULEs that the fields
// of TRecurrence cannot express exactly (repeating every hour, on "the 2nd and the 4th Tuesday",
// until 15:30, two rules, dates of its own, …) keep their lines, which the storage expands and the
// file is written with: the recurrence is never narrowed to what the fields hold. The fields give
// the nearest reading of the first RRULE.
#include "agenda/appointment.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>

namespace velmo {

// Whether a content line of that name (ContentLineName) is a recurrence line kept here: RRULE,
// RDATE or EXRULE. (EXDATE is the appointment's Exceptions.)
bool IsRecurrenceLineName(QByteArrayView name);

// The recurrence of a series that starts at `start` with those recurrence lines (unfolded:
// "RRULE:FREQ=HOURLY;INTERVAL=2"): the fields read the first RRULE as near as they can, and the
// lines are kept (KeptLines) unless they are one RRULE that the one builder of rules
// (ICalRecurrence) writes the same from those fields: a line without parameters whose value holds
// exactly the parts the builder writes, in any order. A value libical cannot read gives no fields,
// and is kept.
TRecurrence RecurrenceOfLines(const QList<QByteArray>& lines, const QDateTime& start, bool allDay);

// What follows the line's name and parameters: the rule itself ("FREQ=HOURLY;INTERVAL=2"), or the
// dates of an RDATE.
QByteArray RuleLineValue(const QByteArray& line);
// The value of the line's parameter of that name in upper case ("TZID"), without its quotes;
// empty when it has none.
QByteArray LineParameter(const QByteArray& line, const QByteArray& name);

// The recurrence line of a series that started at `start`, moved by days and then seconds on the
// clocks of its start's zone. Of an RRULE or EXRULE, its UNTIL moves the same way (a date by the
// days the start's date moved), the days of the week of its BYDAY move by those days too (a
// position such as the 2 of "2SA" stays), and every other part stays as the file gave it: the
// hours, minutes, days of the month, … that it picks cannot all be moved exactly. Of an RDATE,
// each date and time moves the same way (a period keeps its length). A value that no date libical
// reads, or that would leave the years a file holds, stays.
QByteArray MovedRuleLine(const QByteArray& line, const QDateTime& start, int days, qint64 seconds);

} // namespace velmo
