#pragma once
// What the editor's group "Périodicité" shows of a recurrence, and back: the kind, the interval,
// the working days, the days of a week, the day of the month and the end, with the forms that
// calendar programs offer from the start ("le 2e samedi" for Saturday 13 March 2027) and their
// captions.
#include "agenda/appointment.h"

#include <QDate>
#include <QList>
#include <QString>

namespace velmo {

// The positions offered for a day of the week in its month: "1er" to "4e", "dernier".
constexpr int OfferedPositions[] = {1, 2, 3, 4, -1};
// The number of occurrences offered for an end after a count.
constexpr int DefaultCount = 10;

struct TDayPosition {
    int Position; // as TRecurrence::Position
    int Day;      // Qt::Monday = 1 … Qt::Sunday = 7
    bool operator==(const TDayPosition&) const = default;
};
// The start's day of the week and its position in its month: the last when no other of that day
// follows it in the month ("le dernier dimanche"), else its rank ("le 2e samedi").
TDayPosition StartPosition(const QDate& start);

struct TRecurrenceFields {
    TRecurrenceKind Kind = TRecurrenceKind::None;
    int Interval = 1;
    bool WorkDays = false; // daily: Monday to Friday
    QList<int> WeekDays;   // weekly: the days ticked
    TMonthDay MonthDay = TMonthDay::StartDay;
    TDayPosition Position{1, Qt::Monday};
    TRecurrenceEnd End = TRecurrenceEnd::Never;
    int Count = DefaultCount;
    QDate Until;
    bool operator==(const TRecurrenceFields&) const = default;
};

// The fields that show the recurrence of a series that starts on `start` (the nearest reading of
// the lines it keeps): a weekly one from Monday to Friday as the daily "Tous les jours ouvrables",
// the start's day ticked when none is, the start's position and day of the week offered when the
// recurrence falls on no such day, and DefaultCount and the start's day offered as ends.
TRecurrenceFields FieldsOf(const TRecurrence& recurrence, const QDate& start);
// The recurrence the fields give to a series that starts on `start`: the working days are the
// weekly one from Monday to Friday; a weekly one with no day ticked takes the start's day.
TRecurrence RecurrenceOf(const TRecurrenceFields& fields, const QDate& start);

// The captions of the forms of a monthly or yearly series that starts on `start`: "le 13 du mois"
// or "le 13 mars"; what follows the position and the day of the week, "du mois" or "d'octobre";
// "le dernier jour du mois" or "le dernier jour de février".
QString StartDayCaption(TRecurrenceKind kind, const QDate& start);
QString PositionMonthCaption(TRecurrenceKind kind, const QDate& start);
QString LastDayCaption(TRecurrenceKind kind, const QDate& start);

} // namespace velmo
