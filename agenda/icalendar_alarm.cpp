// The alarm choices seen as reminders and colours.
#include "agenda/icalendar_alarm.h"

#include "agenda/alarm_labels.h"
#include "agenda/css_colors.h"

#include <limits>

namespace velmo {

namespace {

// Of the labels that have a colour, the colour of the one that `distance` puts nearest; of two
// equally near, the earlier in the label list.
template <typename TDistance>
TRgb NearestLabelColor(TDistance distance)
{
    const QList<TAlarmLabel>& labels = AlarmLabels();
    TRgb nearest = *labels[1].Color;
    qint64 best = std::numeric_limits<qint64>::max();
    for (const TAlarmLabel& label : labels) {
        if (!label.Color)
            continue;
        const qint64 labelDistance = distance(*label.Color);
        if (labelDistance < best) {
            best = labelDistance;
            nearest = *label.Color;
        }
    }
    return nearest;
}

} // namespace

std::optional<qint64> AlarmOffsetSeconds(const TAppointment& appointment)
{
    // Minutes before the start need no calendar (and most labels are such).
    const TAlarmLabel& label = AlarmLabels()[AlarmLabelIndex(appointment.LabelColor)];
    if (label.Rule == TAlarmRule::BeforeStart)
        return -60LL * label.Minutes;
    const std::optional<QDateTime> alarm = AlarmTime(appointment);
    if (!alarm)
        return std::nullopt;
    return appointment.Start.secsTo(*alarm);
}

TRgb LabelColorNearestAlarm(const TAppointment& appointment, const QDateTime& moment)
{
    TAppointment labelled = appointment;
    return NearestLabelColor([&](TRgb color) {
        labelled.LabelColor = color;
        return qAbs(AlarmTime(labelled)->secsTo(moment));
    });
}

TRgb LabelColorNearestColor(TRgb color)
{
    return NearestLabelColor([&](TRgb labelColor) { return qint64(ColorDistance(labelColor, color)); });
}

} // namespace velmo
