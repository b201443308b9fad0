// The alarms due since the last check.
#include "agenda/agenda_alarms.h"

#include "agenda/alarm_moments.h"
#include "agenda/occurrence_edits.h"
#include "agenda/shown_times.h"

#include <QLocale>
#include <QSet>
#include <QTime>
#include <algorithm>

namespace velmo {
namespace {

constexpr qint64 SecondsPerHour = 3600;
// The longest time between a label's alarm and the start of its occurrence ("4 h avant").
constexpr qint64 LongestLeadSeconds = 4 * SecondsPerHour;
// How long the memory of an alarm that rang is kept.
constexpr qint64 RungMemorySeconds = 24 * SecondsPerHour;

// A reminder at an instant rings once for its appointment, whichever occurrence shows it; any other
// once for each occurrence.
bool IsAtInstant(const TAppointment& item, const TAlarmMoment& alarm)
{
    return alarm.Reminder < item.Reminders.size() && item.Reminders[alarm.Reminder].Trigger == TTrigger::At;
}

QString RungKey(const TOccurrence& occurrence, const TAlarmMoment& alarm)
{
    const TAppointment& item = occurrence.Item;
    const bool fixed = IsAtInstant(item, alarm);
    const QDateTime& original = occurrence.IsOfSeries() ? occurrence.RecurrenceId : item.Start;
    return item.Uid + QLatin1Char('|') + (fixed ? QStringLiteral("at") : QString::number(original.toSecsSinceEpoch())) +
           QLatin1Char('|') + QString::number(alarm.Reminder) + QLatin1Char('|') +
           QString::number(alarm.Moment.toSecsSinceEpoch());
}

struct TSpan {
    QDateTime From, To;
};

// The spans whose occurrences may ring in (after, minute]: the days of the fixed hours and the
// four hours of the labels; and, for each duration of a reminder, the span of the starts (or
// ends) that it puts there. Those that overlap are made one.
QList<TSpan> SpansToLookAt(const TAgendaStorage& storage, const QDateTime& after, const QDateTime& minute)
{
    const QTimeZone& zone = storage.Zone();
    QList<TSpan> spans{{after.date().startOfDay(zone),
                        std::max(minute.addSecs(LongestLeadSeconds + 60), minute.date().addDays(1).startOfDay(zone))}};
    QSet<qint64> offsets;
    for (const TAppointment& item : storage.Appointments())
        for (const TReminder& reminder : item.Reminders)
            if (reminder.Trigger == TTrigger::FromStart || reminder.Trigger == TTrigger::FromEnd)
                offsets.insert(reminder.OffsetSeconds);
    for (const qint64 offset : offsets) {
        const TSpan span{after.addSecs(-offset), minute.addSecs(1 - offset)};
        if (span.From.isValid() && span.To.isValid())
            spans.append(span);
    }
    std::sort(spans.begin(), spans.end(), [](const TSpan& a, const TSpan& b) { return a.From < b.From; });
    QList<TSpan> joined;
    for (const TSpan& span : spans) {
        if (!joined.isEmpty() && span.From <= joined.last().To)
            joined.last().To = std::max(joined.last().To, span.To);
        else
            joined.append(span);
    }
    return joined;
}

} // namespace

QList<TDueAlarm> TAgendaAlarms::Check(const QDateTime& now, qint64 maxCatchUpSeconds)
{
    const QDateTime minute = WholeMinute(now.toTimeZone(storage_.Zone()));
    QDateTime after = minute.addSecs(-60);
    if (lastCovered_.isValid() && lastCovered_ < after)
        after = std::max(lastCovered_, minute.addSecs(-maxCatchUpSeconds));
    lastCovered_ = minute;

    QList<TDueAlarm> due;
    const auto ring = [&](const TOccurrence& occurrence, bool atInstantsOnly) {
        // On the user's clocks: "à 8 h" is 08:00 of the day the agenda shows it on.
        const TAppointment shown = ShownIn(occurrence.Item, storage_.Zone());
        for (const TAlarmMoment& alarm : AlarmMoments(shown)) {
            if (alarm.Moment <= after || alarm.Moment > minute ||
                (atInstantsOnly && !IsAtInstant(shown, alarm)))
                continue;
            const QString key = RungKey(occurrence, alarm);
            if (rung_.contains(key))
                continue;
            rung_.insert(key, alarm.Moment);
            due.append(TDueAlarm{shown, occurrence.RecurrenceId, alarm.Moment});
        }
    };
    for (const TSpan& span : SpansToLookAt(storage_, after, minute))
        for (const TOccurrence& occurrence : storage_.Occurrences(span.From, span.To))
            ring(occurrence, false);
    // A reminder at an instant rings also when no occurrence is near it, with the appointment as
    // stored (a series as its first occurrence).
    for (const TAppointment& item : storage_.Appointments()) {
        if (std::none_of(item.Reminders.cbegin(), item.Reminders.cend(),
                         [](const TReminder& reminder) { return reminder.Trigger == TTrigger::At; }))
            continue;
        ring(TOccurrence{item, OriginalStart(TOccurrence{item, QDateTime()})}, true);
    }
    std::stable_sort(due.begin(), due.end(), [](const TDueAlarm& a, const TDueAlarm& b) { return a.Moment < b.Moment; });

    const QDateTime forgotten = minute.addSecs(-RungMemorySeconds);
    rung_.removeIf([&](const auto& entry) { return entry.value() < forgotten; });
    return due;
}

QDateTime WholeMinute(const QDateTime& moment)
{
    QDateTime minute = moment;
    minute.setTime(QTime(moment.time().hour(), moment.time().minute()));
    return minute;
}

TAlarmNotice AlarmNotice(const TDueAlarm& alarm, const QDateTime& now)
{
    const QLocale french(QLocale::French, QLocale::France);
    const TAppointment& item = alarm.Occurrence;
    TAlarmNotice notice;
    notice.Caption = QStringLiteral("Alarme - Le ") +
                     (item.AllDay ? french.toString(now.date(), QStringLiteral("dd MMM yyyy"))
                                  : french.toString(item.Start, QStringLiteral("dd MMM 'à' hh 'h' mm")));
    notice.Title = item.Caption;
    if (!item.Location.isEmpty())
        notice.Place = QStringLiteral("Lieu : ") + item.Location;
    notice.Message = item.Message;
    return notice;
}

} // namespace velmo
