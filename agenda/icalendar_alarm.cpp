// The alarm choices seen as reminders and colours.
#include "agenda/icalendar_alarm.h"

#include "agenda/alarm_labels.h"
#include "agenda/css_colors.h"

#include <limits>

namespace velmo {

std::optional<qint64> AlarmOffsetSeconds(const TAppointment& appointment)
{
    const std::optional<QDateTime> alarm = AlarmTime(appointment);
    if (!alarm)
        return std::nullopt;
    return appointment.Start.secsTo(*alarm);
}

TRgb LabelColorNearestAlarm(const TAppointment& appointment, const QDateTime& moment)
{
    const QList<TAlarmLabel>& labels = AlarmLabels();
    TAppointment labelled = appointment;
    TRgb nearest = *labels[1].Color;
    qint64 best = std::numeric_limits<qint64>::max();
    for (const TAlarmLabel& label : labels) {
        if (!label.Color)
            continue;
        labelled.LabelColor = label.Color;
        const qint64 distance = qAbs(AlarmTime(labelled)->secsTo(moment));
        if (distance < best) {
            best = distance;
            nearest = *label.Color;
        }
    }
    return nearest;
}

TRgb LabelColorNearestColor(TRgb color)
{
    const QList<TAlarmLabel>& labels = AlarmLabels();
    TRgb nearest = *labels[1].Color;
    int best = std::numeric_limits<int>::max();
    for (const TAlarmLabel& label : labels) {
        if (!label.Color)
            continue;
        const int distance = ColorDistance(*label.Color, color);
        if (distance < best) {
            best = distance;
            nearest = *label.Color;
        }
    }
    return nearest;
}

} // namespace velmo
