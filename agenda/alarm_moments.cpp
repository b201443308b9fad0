// The moments of an occurrence's alarms.
#include "agenda/alarm_moments.h"

#include "agenda/alarm_labels.h"

namespace velmo {

std::optional<QDateTime> ReminderMoment(const TReminder& reminder, const TAppointment& occurrence)
{
    QDateTime moment;
    switch (reminder.Trigger) {
    case TTrigger::FromStart:
        // The offset is signed elapsed time: -900 on a 10:00 start gives 09:45.
        moment = occurrence.Start.addSecs(reminder.OffsetSeconds);
        break;
    case TTrigger::FromEnd:
        moment = occurrence.End.addSecs(reminder.OffsetSeconds);
        break;
    case TTrigger::At:
        // A fixed instant ignores the occurrence, so every occurrence of a series gets the same
        // moment.
        moment = reminder.Moment;
        break;
    case TTrigger::Unread:
        break;
    }
    // An Unread trigger leaves the moment as constructed, invalid, and ends here too.
    if (!moment.isValid())
        return std::nullopt;
    return moment;
}

QList<TAlarmMoment> AlarmMoments(const TAppointment& occurrence)
{
    QList<TAlarmMoment> moments;
    // The list itself decides, not what rings: reminders that are all unread give no moments, and
    // the label's alarm does not step in.
    if (occurrence.Reminders.isEmpty()) {
        if (const std::optional<QDateTime> alarm = AlarmTime(occurrence))
            moments.append({0, *alarm});
        return moments;
    }
    // The index is the one in Reminders, not in the result: with the second of three unread, the
    // entries hold 0 and 2.
    for (int i = 0; i < occurrence.Reminders.size(); ++i)
        if (const std::optional<QDateTime> moment = ReminderMoment(occurrence.Reminders[i], occurrence))
            moments.append({i, *moment});
    return moments;
}

std::optional<QDateTime> FirstReminderMoment(const TAppointment& occurrence)
{
    std::optional<QDateTime> first;
    // Reminders need not be in order of time, so all are looked at.
    for (const TReminder& reminder : occurrence.Reminders)
        if (const std::optional<QDateTime> moment = ReminderMoment(reminder, occurrence);
            moment && (!first || *moment < *first))
            first = moment;
    return first;
}

} // namespace velmo
