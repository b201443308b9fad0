#pragma once
// Reminders in French words, as the editor and the "&Alarme" menu show those that no label gives:
// "1 semaine et 2 jours avant", "15 min après la fin", "au début", "le 12 mars 2027 à 09:00".
#include "agenda/reminder.h"

#include <QList>
#include <QString>
#include <QTimeZone>

namespace velmo {

// The words of one reminder: its duration in weeks, days, hours, minutes and seconds ("semaine(s)",
// "jour(s)", "h", "min", "s"), the last two parts joined by "et", then "avant" or "après" (the
// start), "avant la fin" or "après la fin"; none: "au début", "à la fin". An instant is shown in
// `zone`, to the minute unless it has seconds. Empty for a trigger not read.
QString ReminderWords(const TReminder& reminder, const QTimeZone& zone);
// The words of the reminders read, in their order, joined by " ; ".
QString RemindersInWords(const QList<TReminder>& reminders, const QTimeZone& zone);

} // namespace velmo
