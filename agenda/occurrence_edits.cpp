// The changes to the storage for one occurrence or for its whole series.
#include "agenda/occurrence_edits.h"

#include "agenda/kept_rule.h"

#include <algorithm>

namespace velmo {

namespace {

// How far `to` is from `from` on the clocks of the zone: whole days, then seconds of the day.
struct TClockMove {
    int Days;
    qint64 Seconds;
};

TClockMove ClockMove(const QDateTime& from, const QDateTime& to, const QTimeZone& zone)
{
    const QDateTime a = from.toTimeZone(zone);
    const QDateTime b = to.toTimeZone(zone);
    return {int(a.date().daysTo(b.date())), a.time().secsTo(b.time())};
}

// The recurrence of a series that started at `from`, moved by days and then seconds: kept lines
// move as MovedRuleLine says, and the fields are read again from them for the new start, as the
// file will give them; the fields of any other move their days of the week and their last day.
TRecurrence MovedRecurrence(TRecurrence recurrence, const QDateTime& from, int days, qint64 seconds, bool allDay)
{
    const QDateTime to = from.addDays(days).addSecs(seconds);
    if (!recurrence.KeptLines.isEmpty()) {
        QList<QByteArray> moved;
        for (const QByteArray& line : recurrence.KeptLines)
            moved.append(MovedRuleLine(line, from, days, seconds));
        return RecurrenceOfLines(moved, to, allDay);
    }
    const int dayShift = int(from.date().daysTo(to.date()));
    const auto shifted = [dayShift](int weekDay) { return ((weekDay - 1 + dayShift) % 7 + 7) % 7 + 1; };
    for (int& weekDay : recurrence.WeekDays)
        weekDay = shifted(weekDay);
    std::sort(recurrence.WeekDays.begin(), recurrence.WeekDays.end());
    // "Le 2e samedi" a day later is "le 2e dimanche", as a kept BYDAY moves.
    if (recurrence.MonthDay == TMonthDay::WeekDay)
        recurrence.PositionDay = shifted(recurrence.PositionDay);
    if (recurrence.Until.isValid())
        recurrence.Until = recurrence.Until.addDays(dayShift);
    return recurrence;
}

} // namespace

QDateTime OriginalStart(const TOccurrence& occurrence)
{
    if (occurrence.IsOfSeries())
        return occurrence.RecurrenceId;
    if (occurrence.Item.IsOverride())
        return occurrence.Item.RecurrenceId;
    if (occurrence.Item.IsRecurring())
        return occurrence.Item.Start;
    return {};
}

bool IsOfSeries(const TOccurrence& occurrence)
{
    return OriginalStart(occurrence).isValid();
}

TAppointment OccurrenceAlone(const TOccurrence& occurrence)
{
    TAppointment item = occurrence.Item;
    if (IsOfSeries(occurrence)) {
        item.Recurrence = TRecurrence();
        item.Exceptions.clear();
        item.RecurrenceId = OriginalStart(occurrence);
    }
    return item;
}

void ChangeOccurrence(TAgendaStorage& storage, const TOccurrence& occurrence, const TChange& change)
{
    TAppointment item = OccurrenceAlone(occurrence);
    change(item);
    if (IsOfSeries(occurrence))
        storage.SetOccurrence(item);
    else
        storage.Replace(item);
}

void ChangeSeries(TAgendaStorage& storage, const QString& uid, const TChange& change)
{
    const TAppointment* stored = storage.Find(uid);
    if (!stored)
        return;
    TAppointment series = *stored;
    change(series);
    storage.Replace(series);
}

void ShiftSeries(TAgendaStorage& storage, const QString& uid, int days, qint64 seconds)
{
    const TAppointment* stored = storage.Find(uid);
    if (!stored)
        return;
    const auto shifted = [&](const QDateTime& moment) { return moment.addDays(days).addSecs(seconds); };
    TAppointment series = *stored;
    series.Recurrence = MovedRecurrence(series.Recurrence, series.Start, days, seconds, series.AllDay);
    series.Start = shifted(series.Start);
    series.End = shifted(series.End);
    for (QDateTime& exception : series.Exceptions)
        exception = shifted(exception);

    QList<TAppointment> overrides;
    for (const TAppointment& item : storage.Appointments())
        if (item.Uid == uid && item.IsOverride())
            overrides.append(item);
    for (const TAppointment& item : overrides)
        storage.RemoveOccurrence(uid, item.RecurrenceId);
    storage.Replace(series);
    for (TAppointment item : overrides) {
        item.RecurrenceId = shifted(item.RecurrenceId);
        item.Start = shifted(item.Start);
        item.End = shifted(item.End);
        storage.SetOccurrence(item);
    }
}

void MoveSeries(TAgendaStorage& storage, const TOccurrence& occurrence, const QDateTime& start)
{
    const TClockMove move = ClockMove(occurrence.Item.Start, start, storage.Zone());
    ShiftSeries(storage, occurrence.Item.Uid, move.Days, move.Seconds);
}

void ResizeSeries(TAgendaStorage& storage, const TOccurrence& occurrence, const QDateTime& end)
{
    const qint64 duration = occurrence.Item.Start.secsTo(end);
    ChangeSeries(storage, occurrence.Item.Uid, [&](TAppointment& series) { series.End = series.Start.addSecs(duration); });
}

void DeleteOccurrenceAlone(TAgendaStorage& storage, const TOccurrence& occurrence)
{
    if (IsOfSeries(occurrence))
        storage.RemoveOccurrence(occurrence.Item.Uid, OriginalStart(occurrence));
    else
        storage.Remove(occurrence.Item.Uid);
}

} // namespace velmo
