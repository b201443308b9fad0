#pragma once
// "Import iCalendar": the appointments of another calendar's file added to the agenda's.
#include "agenda/agenda_storage.h"

#include <QString>

namespace velmo {

// Adds the appointments of the iCalendar file at path to the storage, each as a new one: a series
// or single appointment whose Uid the storage already holds takes a new one, which its changed
// occurrences follow; a changed occurrence whose series the file does not hold is left out. Each
// carries on the lines of its text that its fields do not hold (attendees, categories, …).
// Returns how many series and single appointments were added. Throws EFileError when the file
// cannot be read, EVelmoError (CalendarUnreadable) when it holds no calendar, before the storage
// is touched.
int ImportICalendarFile(TAgendaStorage& storage, const QString& path);
// The same in two steps: the file read (which may take seconds, and touches no storage), then its
// appointments added.
TAgendaContent ReadImportedCalendar(const QString& path, const QTimeZone& zone);
int AddImported(TAgendaStorage& storage, const TAgendaContent& imported);

} // namespace velmo
