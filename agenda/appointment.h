#pragma once
// An appointment of the agenda, as the storage keeps it and the views, the editor, the alarms and
// the exports read it. Times are wall-clock times: each QDateTime carries its time zone (the
// agenda's own zone for what the user enters; one read from a file keeps the file's: UTC, or the
// zone its TZID stands for), so that a weekly 10:00 stays 10:00 across the change of summer time
// of its zone. The agenda shows them all in its own zone (shown_times.h).
#include "agenda/reminder.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>
#include <optional>

namespace velmo {

// A label's colour as 0xRRGGBB (the models keep to Qt Core; the views make a QColor of it).
using TRgb = quint32;

// How the appointment shows the user's time: "Libre", "Variable", "Occupé", "Sorti".
enum class TAvailability { Free, Tentative, Busy, OutOfOffice };

enum class TRecurrenceKind { None, Daily, Weekly, Monthly, Yearly };
enum class TRecurrenceEnd { Never, AfterCount, OnDate };
// The day of the month a monthly or yearly series falls on: the start's own (the 13th), a day of
// the week by its position ("le 2e samedi", "le dernier dimanche"), or the month's last day.
enum class TMonthDay { StartDay, WeekDay, LastDay };

struct TRecurrence {
    TRecurrenceKind Kind = TRecurrenceKind::None;
    int Interval = 1; // every Interval days, weeks, months or years
    // Weekly: the days of the week (Qt::Monday = 1 … Qt::Sunday = 7), in increasing order; empty
    // means the start's own day.
    QList<int> WeekDays;
    // Monthly and yearly: the day of the month; a yearly series repeats in its start's month.
    TMonthDay MonthDay = TMonthDay::StartDay;
    int Position = 0;    // WeekDay: 1 to 4, or -1 for the last
    int PositionDay = 0; // WeekDay: Qt::Monday = 1 … Qt::Sunday = 7
    TRecurrenceEnd End = TRecurrenceEnd::Never;
    int Count = 0; // AfterCount: the number of occurrences, the first included
    QDate Until;   // OnDate: the last day on which an occurrence may start
    // The recurrence lines (RRULE, RDATE, EXRULE) as the file gave them, unfolded and in its order,
    // when the fields above cannot express them exactly (kept_rule.h); empty otherwise. The fields
    // are then the nearest reading of the first RRULE, the storage expands the lines themselves and
    // the file is written with them.
    QList<QByteArray> KeptLines;

    bool operator==(const TRecurrence&) const = default;
};

struct TAppointment {
    QString Uid;      // unique in the storage; an overridden occurrence shares its series' Uid
    QString Caption;  // "Sujet"
    QString Location; // "Lieu"
    QString Message;  // the notes
    QDateTime Start;
    QDateTime End; // after Start, or equal to it; an all-day appointment ends at 00:00 of the day after
    bool AllDay = false;
    // Times that belong to no zone (a file's times without TZID and not in UTC): they are the
    // agenda's zone's wall-clock times, whatever that zone, and are written without a zone.
    bool Floating = false;
    // The alarm choice, kept as its colour (alarm_labels.h); none is "Aucune alarme".
    std::optional<TRgb> LabelColor;
    // The reminders the file gave (its VALARMs), which ring in place of the label's alarm; empty
    // when the alarm is the label's. With reminders, the label only gives the colour (alarm_choice.h
    // says which choice is shown).
    QList<TReminder> Reminders;
    TAvailability State = TAvailability::Busy;
    TRecurrence Recurrence;
    // Series only: the original starts of the occurrences the user deleted.
    QList<QDateTime> Exceptions;
    // An overridden occurrence: the original start of the occurrence it replaces (invalid for a
    // series or a single appointment). It has no recurrence of its own.
    QDateTime RecurrenceId;
    // The revision (SEQUENCE) and the time of the last change (LAST-MODIFIED, UTC, whole seconds;
    // invalid when unknown): which of two versions changed apart is the later.
    int Sequence = 0;
    QDateTime LastModified;

    // A rule the fields do not read (every hour) or dates of its own (RDATE) make a series too.
    bool IsRecurring() const { return Recurrence.Kind != TRecurrenceKind::None || !Recurrence.KeptLines.isEmpty(); }
    bool IsOverride() const { return RecurrenceId.isValid(); }
    bool operator==(const TAppointment&) const = default;
};

// One occurrence between two instants: a single appointment, one date of a series, or an
// overridden occurrence. Item holds the fields with Start and End of this occurrence.
struct TOccurrence {
    TAppointment Item;
    // The occurrence's original start in its series (invalid for a single appointment): with
    // Item.Uid it names the occurrence for the editor ("Cette occurrence") and for the alarms.
    QDateTime RecurrenceId;

    bool IsOfSeries() const { return RecurrenceId.isValid(); }
};

// The same appointment but for its revision and the time of its last change.
bool SameContent(const TAppointment& a, const TAppointment& b);
// An instant as LastModified holds it: in UTC, to the second.
QDateTime ChangeTime(const QDateTime& instant);

// "Libre", "Variable", "Occupé", "Sorti": how the lists, menus and exports name a state.
QString AvailabilityCaption(TAvailability state);

} // namespace velmo
