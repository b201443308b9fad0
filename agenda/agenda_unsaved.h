#pragma once
// What the file does not hold of the agenda since it was last read or written, which a session that
// cannot save keeps for the next one, and its putting back onto the agenda.
#include "agenda/agenda_content.h"
#include "agenda/agenda_merge.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QTimeZone>

namespace velmo {

// The appointments changed or added, those whose text holds no source, as an iCalendar text; each
// one changed from a text of the base holds that text's hash (BasePropertyName).
QByteArray UnsavedAppointmentsText(const TAgendaContent& content, const TAgendaBase& base);
// The appointments removed: the keys of the base (AppointmentKey) that the agenda no longer holds.
QStringList RemovedAppointments(const TAgendaBase& base, const TAgendaContent& content);

struct TUnsavedAppointment {
    TAppointment Appointment;
    QByteArray BaseHash; // of the text it was changed from; empty for one added
};
// The appointments of UnsavedAppointmentsText. Throws EVelmoError (CalendarUnreadable).
QList<TUnsavedAppointment> ReadUnsavedAppointments(const QByteArray& text, const QTimeZone& zone);

// The unsaved appointments put back onto the agenda: the removed ones (by AppointmentKey) removed
// when there; a changed one added when its key is not there, put in place of the stored one when
// that one is still the text it was changed from, and else the winner of OursWins (the changed one
// being ours) with a ConflictCopy of the other.
TAgendaMerge RestoreAppointments(const TAgendaContent& agenda, const QList<TUnsavedAppointment>& changed,
                                 const QStringList& removed);

} // namespace velmo
