#pragma once
// The alarm choice of an appointment as other calendars see it: a reminder at a moment relative
// to the start, and a colour; and the way back from what they give to the nearest choice.
#include "agenda/appointment.h"

#include <QDateTime>
#include <optional>

namespace velmo {

// The seconds from the appointment's start to the alarm its label gives (negative before the
// start), or none for "Aucune alarme".
std::optional<qint64> AlarmOffsetSeconds(const TAppointment& appointment);
// The colour of the label whose alarm, for this appointment's start, rings nearest to the
// moment; of two equally near, the earlier in the label list.
TRgb LabelColorNearestAlarm(const TAppointment& appointment, const QDateTime& moment);
// The colour of the label nearest to this colour.
TRgb LabelColorNearestColor(TRgb color);

} // namespace velmo
