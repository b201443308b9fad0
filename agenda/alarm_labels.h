#pragma once
// The eleven alarm choices of an appointment. The storage keeps a choice as its colour, which is
// also the colour the agenda paints the appointment with; AlarmTime turns it into the moment of
// the alarm.
#include "agenda/appointment.h"

#include <QList>
#include <QString>
#include <optional>

namespace velmo {

enum class TAlarmRule { None, BeforeStart, AtHour };

struct TAlarmLabel {
    QString Caption;               // "30 min avant"
    std::optional<TRgb> Color;     // none for "Aucune alarme"
    TAlarmRule Rule;
    int Minutes;                   // BeforeStart: minutes before the start; AtHour: minutes after 00:00
};

// The labels in the order of the "&Alarme" submenu and of the editor's list.
const QList<TAlarmLabel>& AlarmLabels();
// The index in AlarmLabels of the label kept as this colour: 0 for none; a colour of no label
// rings at the start, as "A l'heure exacte" (1) does.
int AlarmLabelIndex(const std::optional<TRgb>& color);
// The moment of the alarm the occurrence's label gives, in the occurrence's own time zone, or none
// for "Aucune alarme". The fixed hours are taken on the start's day. An appointment's reminders,
// when it has some, ring in its place (AlarmMoments).
std::optional<QDateTime> AlarmTime(const TAppointment& occurrence);

} // namespace velmo
