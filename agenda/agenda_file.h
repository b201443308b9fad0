#pragma once
// The agenda's storage file ("scheduler.dat"), an iCalendar text. A file that is there but cannot be
// read as a calendar is never written over: it is moved aside ("scheduler.dat.illisible") and the
// agenda starts empty.
#include "agenda/appointment.h"

#include <QList>
#include <QString>
#include <QTimeZone>

namespace velmo {

// The largest storage file read: some twenty thousand appointments.
constexpr int MaxAgendaFileMegabytes = 64;

struct TAgendaLoad {
    QList<TAppointment> Appointments;
    // When the file was not a readable calendar: the name it was moved to, and why it was refused.
    QString SetAsidePath;
    QString Problem;
};

// A missing file gives an empty agenda. Throws EFileError when the file cannot be read at all
// (access denied, too big…) or, unreadable, cannot be moved aside: the caller must then not save.
TAgendaLoad LoadAgendaFile(const QString& path, const QTimeZone& zone);
// Writes the agenda through a new file renamed over the old one. Throws EFileError.
void SaveAgendaFile(const QString& path, const QList<TAppointment>& appointments);

} // namespace velmo
