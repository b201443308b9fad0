#pragma once
// The search of appointments by text: subject, location and notes, without regard to case or
// accents.
#include "agenda/agenda_storage.h"

#include <QList>
#include <QString>

namespace velmo {

struct TSearchHit {
    TAppointment Appointment; // the stored appointment (a series, a single one or a changed occurrence)
    QDateTime Shown;          // the occurrence to show: a series' next one from `now`, else its last one
};

// The appointments whose subject, location or notes hold every word of the text, by the start of
// the occurrence to show. An empty text finds nothing.
QList<TSearchHit> SearchAppointments(const TAgendaStorage& storage, const QString& text, const QDateTime& now);
// The text folded for the search: lower case, accents removed ("Été" → "ete").
QString SearchKey(const QString& text);

} // namespace velmo
