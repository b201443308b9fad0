#pragma once
// A series' rule kept as the file gave it. An RRULE that the fields of TRecurrence cannot express
// exactly (repeating every hour, on "the 2nd Saturday", until 15:30, …) keeps its own line, which
// the file is written with: the rule is never narrowed to what the fields hold. The fields give its
// nearest reading, which the views expand.
#include "agenda/appointment.h"

#include <QByteArray>
#include <QDateTime>

namespace velmo {

// The recurrence of a series that starts at `start` with that RRULE line (unfolded:
// "RRULE:FREQ=HOURLY;INTERVAL=2"): the fields read the rule as near as they can, and the line is
// kept (KeptRule) unless the one builder of rules (ICalRecurrence) writes the same rule from those
// fields: a line without parameters whose value holds exactly the parts the builder writes, in any
// order. A value libical cannot read gives no recurrence, and is kept.
TRecurrence RecurrenceOfRuleLine(const QByteArray& line, const QDateTime& start, bool allDay);

// What follows the line's name and parameters: the rule itself ("FREQ=HOURLY;INTERVAL=2").
QByteArray RuleLineValue(const QByteArray& line);

// The line of a series that started at `start`, moved by days and then seconds on the clocks of
// its start's zone: its UNTIL moves the same way (a date by the days the start's date moved), the
// days of the week of its BYDAY move by those days too (a position such as the 2 of "2SA" stays),
// and every other part stays as the file gave it: the hours, minutes, days of the month, … that it
// picks cannot all be moved exactly.
QByteArray MovedRuleLine(const QByteArray& line, const QDateTime& start, int days, qint64 seconds);

} // namespace velmo
