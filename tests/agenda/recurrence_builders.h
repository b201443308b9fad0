#pragma once
// Recurrences written in one line for the agenda's tests: a kind repeated every `interval`, on
// some days of the week, ended after a number of occurrences or on a last day.
#include "agenda/appointment.h"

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

} // namespace velmo
