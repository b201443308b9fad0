#pragma once
// Recurrences written in one line for the agenda's tests: a kind repeated every `interval`, on
// some days of the week or a day of the month, ended after a number of occurrences or on a last
// day, and read from
// recurrence lines kept as the file gave them; and their fields printed in the failures.
#include "agenda/appointment.h"

#include <ostream>

namespace velmo {

inline TRecurrence Every(TRecurrenceKind kind, int interval = 1, const QList<int>& weekDays = {})
{
    TRecurrence recurrence;
    recurrence.Kind = kind;
    recurrence.Interval = interval;
    recurrence.WeekDays = weekDays;
    return recurrence;
}

inline TRecurrence Counted(TRecurrence recurrence, int count)
{
    recurrence.End = TRecurrenceEnd::AfterCount;
    recurrence.Count = count;
    return recurrence;
}

inline TRecurrence Until(TRecurrence recurrence, const QDate& until)
{
    recurrence.End = TRecurrenceEnd::OnDate;
    recurrence.Until = until;
    return recurrence;
}

// A monthly or yearly recurrence on the position-th day of the week (-1: the last), or on the last
// day of the month.
inline TRecurrence OnWeekDay(TRecurrence recurrence, int position, int day)
{
    recurrence.MonthDay = TMonthDay::WeekDay;
    recurrence.Position = position;
    recurrence.PositionDay = day;
    return recurrence;
}

inline TRecurrence OnLastDay(TRecurrence recurrence)
{
    recurrence.MonthDay = TMonthDay::LastDay;
    return recurrence;
}

// The fields as the nearest reading of recurrence lines the file gave, which they do not express.
inline TRecurrence Kept(TRecurrence recurrence, const QList<QByteArray>& lines)
{
    recurrence.KeptLines = lines;
    return recurrence;
}

inline void PrintTo(const TRecurrence& r, std::ostream* out)
{
    *out << "kind " << int(r.Kind) << " every " << r.Interval << " days";
    for (int day : r.WeekDays)
        *out << ' ' << day;
    *out << " month day " << int(r.MonthDay) << ' ' << r.Position << ' ' << r.PositionDay << " end " << int(r.End)
         << ' ' << r.Count << ' ' << r.Until.toString(Qt::ISODate).toStdString() << " kept \""
         << r.KeptLines.join("\" \"").toStdString() << '"';
}

} // namespace velmo
