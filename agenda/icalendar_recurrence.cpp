// Recurrences as RRULEs.
#include "agenda/icalendar_recurrence.h"

#include "agenda/ical_component.h"
#include "agenda/icalendar_zones.h"

#include <algorithm>

namespace velmo {

namespace {

// Translates between TRecurrence and libical's rule structure, in both directions. ICalRecurrence
// turns the last day into an UNTIL and leaves the rest to ICalRule, while RecurrenceOfICal reads a
// rule back with WeekDaysOf, ReadMonthDay and UntilDate. Days of the week pass through ICalWeekDay
// and QtWeekDay, which undo each other, since Qt and libical number them differently. No state is
// kept between calls, but UntilDate needs the zone the UNTIL was written from to give the same day
// back.
QList<int> WeekDaysOf(const icalrecurrencetype& rule)
{
    QList<int> days;
    for (int i = 0; i < ICAL_BY_DAY_SIZE && rule.by_day[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i) {
        const int day = icalrecurrencetype_day_day_of_week(rule.by_day[i]);
        // A position is dropped here, so MO and 1MO both give Monday, which is listed once.
        if (day >= 1 && day <= 7 && !days.contains(QtWeekDay(day)))
            days.append(QtWeekDay(day));
    }
    // Qt's order, Monday first, whatever order the rule had: SU,MO is read as 7, 1 and becomes 1,
    // 7.
    std::sort(days.begin(), days.end());
    return days;
}

// A day of the week at a position in its month, as libical keeps it in by_day: 8 times the
// position plus the day, negative from the end.
short PositionedDay(int position, int qtDay)
{
    // The second Saturday is 8 * 2 + 7 = 23, and the last Friday -(8 * 1 + 6) = -14.
    const int day = ICalWeekDay(qtDay);
    return short(position < 0 ? -(8 * -position + day) : 8 * position + day);
}

// The day of the month that a monthly or yearly rule picks, when it picks one of the forms of
// TMonthDay: one positioned day of the week and nothing else of its days, or the last day alone.
void ReadMonthDay(const icalrecurrencetype& rule, TRecurrence& recurrence)
{
    // A list ends at its first ICAL_RECURRENCE_ARRAY_MAX, so two entries are enough to tell that
    // it holds exactly one day.
    const bool oneDay = rule.by_day[0] != ICAL_RECURRENCE_ARRAY_MAX && rule.by_day[1] == ICAL_RECURRENCE_ARRAY_MAX;
    const bool noMonthDay = rule.by_month_day[0] == ICAL_RECURRENCE_ARRAY_MAX;
    if (oneDay && noMonthDay) {
        const int position = icalrecurrencetype_day_position(rule.by_day[0]);
        const int day = icalrecurrencetype_day_day_of_week(rule.by_day[0]);
        // A day without a number has position 0 and means every such day, which one Position
        // cannot hold: MonthDay then keeps its default, as it does for a fifth or a second to last
        // day.
        if (((position >= 1 && position <= 4) || position == -1) && day >= 1 && day <= 7) {
            recurrence.MonthDay = TMonthDay::WeekDay;
            recurrence.Position = position;
            recurrence.PositionDay = QtWeekDay(day);
        }
    } else if (rule.by_day[0] == ICAL_RECURRENCE_ARRAY_MAX && rule.by_month_day[0] == -1 &&
               rule.by_month_day[1] == ICAL_RECURRENCE_ARRAY_MAX) {
        recurrence.MonthDay = TMonthDay::LastDay;
    }
}


} // namespace

int QtWeekDay(int icalDay)
{
    // Sunday: (1 + 5) % 7 + 1 = 7; Monday: (2 + 5) % 7 + 1 = 1.
    return (icalDay + 5) % 7 + 1;
}

QDate UntilDate(const icaltimetype& until, const QTimeZone& zone)
{
    // The zone can change the day: 22:00 UTC on 30 June is midnight of 1 July in a zone two hours
    // ahead, so the result is 1 July.
    if (!until.is_date && icaltime_is_utc(until)) {
        const QDate date = DateOf(until);
        const QTime time = TimeOfDay(until);
        if (!date.isValid() || !time.isValid())
            return QDate();
        return QDateTime(date, time, QTimeZone::utc()).toTimeZone(zone).date();
    }
    return DateOf(until);
}

short ICalWeekDay(int qtDay)
{
    // Sunday: 7 % 7 + 1 = 1; Saturday: 6 % 7 + 1 = 7.
    return short(qtDay % 7 + 1);
}

icalrecurrencetype ICalRule(const TRecurrence& recurrence, const QDate& start, const icaltimetype& until)
{
    icalrecurrencetype rule;
    // Fills the by_ lists with their end marker, so that those left alone below count as empty,
    // and those given a single entry are already ended after it.
    icalrecurrencetype_clear(&rule);
    switch (recurrence.Kind) {
    case TRecurrenceKind::None:
        return rule;
    case TRecurrenceKind::Daily:
        rule.freq = ICAL_DAILY_RECURRENCE;
        break;
    case TRecurrenceKind::Weekly:
        rule.freq = ICAL_WEEKLY_RECURRENCE;
        for (int i = 0; i < recurrence.WeekDays.size() && i < 7; ++i)
            rule.by_day[i] = ICalWeekDay(recurrence.WeekDays[i]);
        // Ends the list after the last day copied, at index 7 at most. Without days the marker
        // falls on index 0, and the rule has no BYDAY.
        rule.by_day[std::min<int>(recurrence.WeekDays.size(), 7)] = ICAL_RECURRENCE_ARRAY_MAX;
        break;
    case TRecurrenceKind::Monthly:
        rule.freq = ICAL_MONTHLY_RECURRENCE;
        break;
    case TRecurrenceKind::Yearly:
        rule.freq = ICAL_YEARLY_RECURRENCE;
        break;
    }
    if (recurrence.Kind == TRecurrenceKind::Monthly || recurrence.Kind == TRecurrenceKind::Yearly) {
        if (recurrence.MonthDay == TMonthDay::WeekDay)
            rule.by_day[0] = PositionedDay(recurrence.Position, recurrence.PositionDay);
        else if (recurrence.MonthDay == TMonthDay::LastDay)
            rule.by_month_day[0] = -1;
        // Without a month, a yearly BYDAY=2SA would mean the second Saturday of the year, and
        // BYMONTHDAY=-1 the last day of every month. A rule on the start's own day needs none, as
        // it takes its month from the start.
        if (recurrence.Kind == TRecurrenceKind::Yearly && recurrence.MonthDay != TMonthDay::StartDay)
            rule.by_month[0] = short(start.month());
    }
    // Clamped before the cast, because a short would turn 40000 into a negative number; 0 becomes
    // 1.
    rule.interval = short(std::clamp(recurrence.Interval, 1, MaxRuleInterval));
    // COUNT and UNTIL exclude each other in an RRULE, so one at most is set.
    if (recurrence.End == TRecurrenceEnd::AfterCount)
        rule.count = recurrence.Count;
    else if (recurrence.End == TRecurrenceEnd::OnDate)
        rule.until = until;
    return rule;
}

icalrecurrencetype ICalRecurrence(const TRecurrence& recurrence, const QDateTime& start, bool allDay)
{
    if (recurrence.End != TRecurrenceEnd::OnDate)
        return ICalRule(recurrence, start.date(), icaltime_null_time());
    if (allDay)
        return ICalRule(recurrence, start.date(), ICalDate(recurrence.Until));
    // The limit matters in zones behind UTC, where the end of 9999-12-31 already falls in the year
    // 10000 in UTC.
    const QDateTime lastSecond(QDate(9999, 12, 31), QTime(23, 59, 59), QTimeZone::utc());
    // The end of the day keeps an occurrence at any hour of the last day. In a zone two hours
    // ahead, 31 July gives 21:59:59 UTC, which UntilDate turns back into 31 July.
    return ICalRule(
        recurrence, start.date(),
        UtcICalTime(std::min(QDateTime(recurrence.Until, QTime(23, 59, 59), start.timeZone()), lastSecond)));
}

TRecurrence RecurrenceOfICal(const icalrecurrencetype& rule, const QDateTime& start)
{
    TRecurrence recurrence;
    switch (rule.freq) {
    case ICAL_DAILY_RECURRENCE:
        recurrence.Kind = TRecurrenceKind::Daily;
        break;
    case ICAL_WEEKLY_RECURRENCE:
        recurrence.Kind = TRecurrenceKind::Weekly;
        recurrence.WeekDays = WeekDaysOf(rule);
        break;
    case ICAL_MONTHLY_RECURRENCE:
        recurrence.Kind = TRecurrenceKind::Monthly;
        ReadMonthDay(rule, recurrence);
        break;
    case ICAL_YEARLY_RECURRENCE:
        recurrence.Kind = TRecurrenceKind::Yearly;
        ReadMonthDay(rule, recurrence);
        break;
    default:
        return recurrence;
    }
    recurrence.Interval = std::max<int>(rule.interval, 1);
    // Only with an interval of 1 do the two forms agree: every second day that is also a Monday is
    // not every Monday, so such a rule stays daily.
    if (recurrence.Kind == TRecurrenceKind::Daily && recurrence.Interval == 1 && !WeekDaysOf(rule).isEmpty()) {
        recurrence.Kind = TRecurrenceKind::Weekly;
        recurrence.WeekDays = WeekDaysOf(rule);
    }
    if (rule.count > 0) {
        recurrence.End = TRecurrenceEnd::AfterCount;
        recurrence.Count = rule.count;
    } else if (!icaltime_is_null_time(rule.until)) {
        recurrence.Until = UntilDate(rule.until, start.timeZone());
        // A date that does not exist leaves End at its default, instead of ending the series on an
        // invalid day.
        if (recurrence.Until.isValid())
            recurrence.End = TRecurrenceEnd::OnDate;
    }
    return recurrence;
}

} // namespace velmo
