// The alarms due since the last check.
#include "agenda/agenda_alarms.h"

#include "agenda/alarm_labels.h"
#include "agenda/shown_times.h"

#include <QLocale>
#include <QTime>
#include <algorithm>

namespace velmo {
namespace {

constexpr qint64 SecondsPerHour = 3600;
// The longest time between an alarm and the start of its occurrence ("4 h avant").
constexpr qint64 LongestLeadSeconds = 4 * SecondsPerHour;
// How long the memory of an alarm that rang is kept.
constexpr qint64 RungMemorySeconds = 24 * SecondsPerHour;

QString RungKey(const TOccurrence& occurrence, const QDateTime& moment)
{
    const QDateTime& original = occurrence.IsOfSeries() ? occurrence.RecurrenceId : occurrence.Item.Start;
    return occurrence.Item.Uid + QLatin1Char('|') + QString::number(original.toSecsSinceEpoch()) +
           QLatin1Char('|') + QString::number(moment.toSecsSinceEpoch());
}

} // namespace

QList<TDueAlarm> TAgendaAlarms::Check(const QDateTime& now, qint64 maxCatchUpSeconds)
{
    const QDateTime minute = WholeMinute(now.toTimeZone(storage_.Zone()));
    QDateTime after = minute.addSecs(-60);
    if (lastCovered_.isValid() && lastCovered_ < after)
        after = std::max(lastCovered_, minute.addSecs(-maxCatchUpSeconds));
    lastCovered_ = minute;

    // The fixed hours ring on the start's day, the others up to four hours before the start.
    const QDateTime from = after.date().startOfDay(storage_.Zone());
    const QDateTime to = std::max(minute.addSecs(LongestLeadSeconds + 60), minute.date().addDays(1).startOfDay(storage_.Zone()));
    QList<TDueAlarm> due;
    for (const TOccurrence& occurrence : storage_.Occurrences(from, to)) {
        // On the user's clocks: "à 8 h" is 08:00 of the day the agenda shows it on.
        const TAppointment shown = ShownIn(occurrence.Item, storage_.Zone());
        const std::optional<QDateTime> moment = AlarmTime(shown);
        if (!moment || *moment <= after || *moment > minute)
            continue;
        const QString key = RungKey(occurrence, *moment);
        if (rung_.contains(key))
            continue;
        rung_.insert(key, *moment);
        due.append(TDueAlarm{shown, occurrence.RecurrenceId, *moment});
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
