#pragma once
// The agenda's storage file ("scheduler.dat"), an iCalendar text, the user's alone (mode 0600).
// What the agenda does not read of it is kept and written back as it was. A file that is there but
// holds no calendar is never written over: at start it is moved aside ("scheduler.dat.illisible")
// and the agenda starts empty.
#include "agenda/agenda_content.h"
#include "common/file_stamp.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QTimeZone>
#include <optional>

namespace velmo {

// The largest storage file read: some twenty thousand appointments.
constexpr int MaxAgendaFileMegabytes = 64;

struct TAgendaLoad : TAgendaContent {
    // What the file held when read; a missing file's when there was none or it was moved aside.
    TFileStamp Stamp;
    // When the file was not a readable calendar: the name it was moved to, and why it was refused.
    QString SetAsidePath;
    QString Problem;
};

// The agenda that the file holds now; a missing file gives an empty agenda. Throws EFileError when
// the file cannot be read at all (access denied, too big…), EVelmoError (CalendarUnreadable) when
// it holds no calendar.
TAgendaLoad ReadAgendaFile(const QString& path, const QTimeZone& zone);
// At start: the same, but a file that holds no calendar is moved aside and the agenda is empty.
// Throws EFileError when the file cannot be read at all or, unreadable, cannot be moved aside:
// the caller must then not save.
TAgendaLoad LoadAgendaFile(const QString& path, const QTimeZone& zone);

struct TAgendaSave {
    TFileStamp Stamp;                   // what the file holds now
    QHash<QString, QByteArray> Sources; // the text written for each appointment, by AppointmentKey
};
// Writes the agenda through a new file renamed over the old one. Throws EFileError.
TAgendaSave SaveAgendaFile(const QString& path, const TAgendaContent& content);
TAgendaSave SaveAgendaFile(const QString& path, const QList<TAppointment>& appointments);
// Writes the agenda as a new file only when nothing has that name yet; nothing when the name is
// taken. Throws EFileError.
std::optional<TAgendaSave> CreateAgendaFile(const QString& path, const TAgendaContent& content);

} // namespace velmo
