#pragma once
// When an occurrence's alarms ring: at the moment of each of its reminders, or, when it has none,
// at the moment its label gives (AlarmTime). A reminder rings once for each occurrence, at its
// trigger only: the repeats a VALARM asks for (REPEAT, DURATION) stay in its text for the calendars
// that ring them, and do not ring here.
#include "agenda/appointment.h"

#include <QDateTime>
#include <QList>
#include <optional>

namespace velmo {

// The moment the reminder rings for the occurrence, or none for a trigger not read (or one past
// the dates a QDateTime holds).
std::optional<QDateTime> ReminderMoment(const TReminder& reminder, const TAppointment& occurrence);

struct TAlarmMoment {
    int Reminder; // its index in Reminders; 0 for the label's alarm
    QDateTime Moment;
};
// The occurrence's alarms that ring, each with its moment, in the order of its reminders.
QList<TAlarmMoment> AlarmMoments(const TAppointment& occurrence);
// The earliest moment of the occurrence's reminders (its label left aside), or none.
std::optional<QDateTime> FirstReminderMoment(const TAppointment& occurrence);

} // namespace velmo
