// The fields of the editor's recurrence group, and the captions of its forms.
#include "agenda/recurrence_forms.h"

#include "agenda/recurrence_words.h"

#include <algorithm>

namespace velmo {

namespace {

// Qt's day numbers in increasing order: FieldsOf compares whole lists, so the same days in another
// order would not match.
const QList<int> MondayToFriday = {1, 2, 3, 4, 5};

// The captions treat every other kind as yearly and name the start's month.
bool IsMonthly(TRecurrenceKind kind)
{
    return kind == TRecurrenceKind::Monthly;
}

} // namespace

TDayPosition StartPosition(const QDate& start)
{
    // An invalid date has no day or month length to count with, so it gets the default position of
    // TRecurrenceFields.
    if (!start.isValid())
        return {1, Qt::Monday};
    // In a month of 31 days, the 25th is the last of its weekday (25 + 7 = 32), while the 24th is
    // still the 4th: (24 - 1) / 7 + 1. A 5th is thus never returned, since days from 29 on are
    // always the last.
    const bool last = start.day() + 7 > start.daysInMonth();
    return {last ? -1 : (start.day() - 1) / 7 + 1, start.dayOfWeek()};
}

TRecurrenceFields FieldsOf(const TRecurrence& recurrence, const QDate& start)
{
    TRecurrenceFields fields;
    fields.Kind = recurrence.Kind;
    fields.Interval = recurrence.Interval;
    fields.WeekDays = recurrence.WeekDays.isEmpty() ? QList<int>{start.dayOfWeek()} : recurrence.WeekDays;
    // Only an interval of 1 is shown this way, because RecurrenceOf writes 1 back for working
    // days; Monday to Friday every two weeks stays weekly and keeps its 2.
    if (recurrence.Kind == TRecurrenceKind::Weekly && recurrence.Interval == 1 &&
        recurrence.WeekDays == MondayToFriday) {
        fields.Kind = TRecurrenceKind::Daily;
        fields.WorkDays = true;
    }
    fields.MonthDay = recurrence.MonthDay;
    fields.Position = recurrence.MonthDay == TMonthDay::WeekDay
                          ? TDayPosition{recurrence.Position, recurrence.PositionDay}
                          : StartPosition(start);
    fields.End = recurrence.End;
    fields.Count = recurrence.End == TRecurrenceEnd::AfterCount ? recurrence.Count : DefaultCount;
    fields.Until = recurrence.End == TRecurrenceEnd::OnDate ? recurrence.Until : start;
    return fields;
}

TRecurrence RecurrenceOf(const TRecurrenceFields& fields, const QDate& start)
{
    // Built afresh, so whatever the chosen kind does not use keeps its default, and kept lines are
    // not carried over.
    TRecurrence recurrence;
    recurrence.Kind = fields.Kind;
    if (fields.Kind == TRecurrenceKind::None)
        return recurrence;
    recurrence.Interval = fields.Interval;
    if (fields.Kind == TRecurrenceKind::Daily && fields.WorkDays) {
        recurrence.Kind = TRecurrenceKind::Weekly;
        recurrence.Interval = 1;
        recurrence.WeekDays = MondayToFriday;
    } else if (fields.Kind == TRecurrenceKind::Weekly) {
        recurrence.WeekDays = fields.WeekDays;
        // Days ticked as 5, 1, 2, 3, 4 become 1 to 5, which FieldsOf then recognizes as the
        // working days.
        std::sort(recurrence.WeekDays.begin(), recurrence.WeekDays.end());
        if (recurrence.WeekDays.isEmpty())
            recurrence.WeekDays << start.dayOfWeek();
    } else if (fields.Kind == TRecurrenceKind::Monthly || fields.Kind == TRecurrenceKind::Yearly) {
        recurrence.MonthDay = fields.MonthDay;
        if (fields.MonthDay == TMonthDay::WeekDay) {
            recurrence.Position = fields.Position.Position;
            recurrence.PositionDay = fields.Position.Day;
        }
    }
    recurrence.End = fields.End;
    // The count or date merely offered for an end not chosen stays out of the recurrence.
    if (fields.End == TRecurrenceEnd::AfterCount)
        recurrence.Count = fields.Count;
    else if (fields.End == TRecurrenceEnd::OnDate)
        recurrence.Until = fields.Until;
    return recurrence;
}

QString StartDayCaption(TRecurrenceKind kind, const QDate& start)
{
    // French uses the ordinal only for the first of the month: "le 1er mars", but "le 2 mars".
    const QString day = start.day() == 1 ? QStringLiteral("1er") : QString::number(start.day());
    return IsMonthly(kind) ? QStringLiteral("le %1 du mois").arg(day)
                           : QStringLiteral("le %1 %2").arg(day, MonthName(start.month()));
}

QString PositionMonthCaption(TRecurrenceKind kind, const QDate& start)
{
    return IsMonthly(kind) ? QStringLiteral("du mois") : OfMonth(start.month());
}

QString LastDayCaption(TRecurrenceKind kind, const QDate& start)
{
    return QStringLiteral("le dernier jour ") + PositionMonthCaption(kind, start);
}

} // namespace velmo
