#pragma once
// The alarm choice that the editor and the "&Alarme" menu show for an appointment: one of the
// eleven labels, or, for reminders that no label gives, "Personnalisé : " and their words; and a
// label chosen, whose alarm takes the place of the reminders.
#include "agenda/appointment.h"

#include <QString>
#include <QTimeZone>
#include <optional>

namespace velmo {

// The index in AlarmLabels of the choice shown. Without reminders, the label's (AlarmLabelIndex).
// With them: "Aucune alarme" (0) when none of them rings; the label at whose moment the only one
// that rings falls (its own colour's label first, else the first such in the list); and none when
// they are another choice.
std::optional<int> ShownAlarmLabel(const TAppointment& appointment);
// "Personnalisé : 1 semaine et 2 jours avant ; 15 min avant", instants shown in `zone`.
QString CustomAlarmCaption(const TAppointment& appointment, const QTimeZone& zone);
// The label of that colour chosen (none: "Aucune alarme"): its alarm alone, the reminders gone.
void SetAlarmLabel(TAppointment& appointment, const std::optional<TRgb>& color);

} // namespace velmo
