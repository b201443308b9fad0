#pragma once
// The recurrence of a series as an iCalendar RRULE, and back.
#include "agenda/appointment.h"

#include <QDate>
#include <QTimeZone>
#include <libical/ical.h>

namespace velmo {

// A day of the week as libical's rules count it (Sunday = 1), from Qt's number (Monday = 1).
short ICalWeekDay(int qtDay);
// Back from libical's day of the week (Sunday = 1) to Qt's (Monday = 1).
int QtWeekDay(int icalDay);
// The last day an UNTIL lets a series of `zone` start on: a date as given, a time in UTC on its day
// in that zone (some programs end a series of days with their zone's midnight, in UTC), another
// time on its own day. Invalid for a time that does not exist.
QDate UntilDate(const icaltimetype& until, const QTimeZone& zone);
// The largest interval a rule holds (libical keeps it in a short).
constexpr int MaxRuleInterval = 32767;

// The one builder of a recurrence's rule: its frequency, interval (1 to MaxRuleInterval) and, for
// a weekly recurrence, its days of the week as given; for a monthly or yearly one on a day of the
// week by its position or on the last day, that day (BYDAY=2SA, BYMONTHDAY=-1), in the month of
// `start` for a yearly one (BYMONTH); its count, or `until` for a recurrence that ends on a date.
// No recurrence gives an empty rule.
icalrecurrencetype ICalRule(const TRecurrence& recurrence, const QDate& start, const icaltimetype& until);
// The rule of a series that starts at `start`, as the file keeps it. Its last day (Until) ends the
// rule at 23:59:59 of that day in the start's zone, given in UTC (at most 9999-12-31 23:59:59, the
// last second a file holds), or as a date for an all-day series.
icalrecurrencetype ICalRecurrence(const TRecurrence& recurrence, const QDateTime& start, bool allDay);
// The recurrence of a rule for a series that starts at `start`. A daily rule limited to some
// days of the week is the weekly recurrence on those days; a rule repeating more often than
// daily gives no recurrence; a monthly or yearly one on one day of the week by its position (1 to
// 4, or the last) or on the last day of the month (BYMONTHDAY=-1) gives that day; the month's or
// the year's days that a rule picks by other means are not kept (the file's rule then keeps its
// line: kept_rule.h).
TRecurrence RecurrenceOfICal(const icalrecurrencetype& rule, const QDateTime& start);

} // namespace velmo
