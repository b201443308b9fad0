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
// The appointments removed: for each key of the base (AppointmentKey) that the agenda no longer
// holds, the key, a tab and the hexadecimal hash of the text it had.
QStringList RemovedAppointments(const TAgendaBase& base, const TAgendaContent& content);

struct TUnsavedAppointment {
    TAppointment Appointment;
    QByteArray BaseHash;             // of the text it was changed from; empty for one added
    QList<QByteArray> CarriedLines;  // the lines of its text that its next writing carries on
};
// The appointments of UnsavedAppointmentsText, or of several such texts one after the other: an
// appointment of a later one replaces the same appointment of an earlier one. Throws EVelmoError
// (CalendarUnreadable).
QList<TUnsavedAppointment> ReadUnsavedAppointments(const QByteArray& text, const QTimeZone& zone);

// The unsaved appointments put back onto the agenda as it is now, by MergeAgendas: the session
// that could not save (its changes made again on the agenda) against the agenda, with the texts it
// had changed or removed as the base. So a change comes back in place of the text it was made
// from, against another change the SEQUENCE/LAST-MODIFIED rule decides and the other version is
// kept as a copy, and an appointment removed goes only when the agenda still holds it unchanged.
TAgendaMerge RestoreAppointments(const TAgendaContent& agenda, const QList<TUnsavedAppointment>& changed,
                                 const QStringList& removed);

} // namespace velmo
