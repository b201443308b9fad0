#pragma once
// The changes made to the storage for an occurrence the user moved, resized, edited, labelled or
// deleted in the scheduler: to the occurrence alone (a single appointment is replaced, an
// occurrence of a series is stored as its override) or to its whole series.
#include "agenda/agenda_storage.h"

#include <functional>

namespace velmo {

// The original start that names the occurrence in its series, or invalid for a single
// appointment. A series listed once at its own start stands for its first occurrence.
QDateTime OriginalStart(const TOccurrence& occurrence);
bool IsOfSeries(const TOccurrence& occurrence);

// The occurrence alone: its fields and times, without the series' recurrence and exceptions,
// named by its original start.
TAppointment OccurrenceAlone(const TOccurrence& occurrence);

using TChange = std::function<void(TAppointment& appointment)>;
// Changes the occurrence alone.
void ChangeOccurrence(TAgendaStorage& storage, const TOccurrence& occurrence, const TChange& change);
// Changes the stored series (or single appointment) of that Uid.
void ChangeSeries(TAgendaStorage& storage, const QString& uid, const TChange& change);
// Moves a series by days and then seconds: its start and end, the weekdays it repeats on and its
// last day (recurrence lines kept as the file gave them as MovedRuleLine says), the original
// starts of its deleted occurrences, and its changed occurrences with their own times.
void ShiftSeries(TAgendaStorage& storage, const QString& uid, int days, qint64 seconds);
// Moves the occurrence's whole series (ShiftSeries) so that the occurrence starts at `start`: by
// the days and the time of day between the two on the clocks of the storage's zone.
void MoveSeries(TAgendaStorage& storage, const TOccurrence& occurrence, const QDateTime& start);
// Gives the occurrence's whole series the length from the occurrence's start to `end`.
void ResizeSeries(TAgendaStorage& storage, const TOccurrence& occurrence, const QDateTime& end);
// Deletes the occurrence alone (a single appointment: the appointment).
void DeleteOccurrenceAlone(TAgendaStorage& storage, const TOccurrence& occurrence);

} // namespace velmo
