// The alarm choice shown, and a label chosen.
#include "agenda/alarm_choice.h"

#include "agenda/alarm_labels.h"
#include "agenda/alarm_moments.h"
#include "agenda/reminder_words.h"

namespace velmo {

namespace {

// The label is tried on a copy without reminders, so the caller's appointment stays as it is. A
// label that gives no alarm matches no moment. `label` must be a valid index of AlarmLabels.
bool LabelRingsAt(const TAppointment& appointment, int label, const QDateTime& moment)
{
    TAppointment labelled = appointment;
    labelled.Reminders.clear();
    labelled.LabelColor = AlarmLabels()[label].Color;
    const std::optional<QDateTime> alarm = AlarmTime(labelled);
    return alarm && *alarm == moment;
}

} // namespace

std::optional<int> ShownAlarmLabel(const TAppointment& appointment)
{
    const int own = AlarmLabelIndex(appointment.LabelColor);
    if (appointment.Reminders.isEmpty())
        return own;
    const QList<TAlarmMoment> moments = AlarmMoments(appointment);
    if (moments.isEmpty())
        return 0;
    // Two ringing reminders match no label, even at one moment, since a label gives a single
    // alarm.
    if (moments.size() > 1)
        return std::nullopt;
    const QDateTime& moment = moments[0].Moment;
    // Own label first: a fixed hour and a delay before the start can fall on the same moment, and
    // the list's order alone could then show another colour's label.
    if (own > 0 && LabelRingsAt(appointment, own, moment))
        return own;
    for (int label = 1; label < AlarmLabels().size(); ++label)
        if (LabelRingsAt(appointment, label, moment))
            return label;
    return std::nullopt;
}

QString CustomAlarmCaption(const TAppointment& appointment, const QTimeZone& zone)
{
    return QStringLiteral("Personnalisé : ") + RemindersInWords(appointment.Reminders, zone);
}

void SetAlarmLabel(TAppointment& appointment, const std::optional<TRgb>& color)
{
    appointment.LabelColor = color;
    // Reminders left here would keep ringing, as AlarmMoments asks for the label's alarm only when
    // the list is empty.
    appointment.Reminders.clear();
}

} // namespace velmo
