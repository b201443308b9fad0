// Reading and writing "scheduler.dat".
#include "agenda/agenda_file.h"

#include "agenda/icalendar_file.h"
#include "common/file_bytes.h"

#include <QFile>
#include <QFileInfo>

namespace velmo {
namespace {

// The first free name among "<path>.illisible", "<path>.illisible.2", …: an older file set aside
// is kept too.
QString SetAsideName(const QString& path)
{
    const QString base = path + QStringLiteral(".illisible");
    QString name = base;
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = base + QLatin1Char('.') + QString::number(n);
    return name;
}

} // namespace

TAgendaLoad LoadAgendaFile(const QString& path, const QTimeZone& zone)
{
    TAgendaLoad load;
    if (!QFileInfo::exists(path))
        return load;
    const QByteArray text = ReadFileBytes(path, MaxAgendaFileMegabytes);
    try {
        load.Appointments = ReadICalendar(text, zone);
    } catch (const EVelmoError& error) {
        load.Problem = QString::fromStdString(error.what());
        load.SetAsidePath = SetAsideName(path);
        if (!QFile::rename(path, load.SetAsidePath))
            throw EFileError(TErrorCode::FileUnwritable, load.SetAsidePath, TFileProblem::WriteFailed);
        load.Appointments.clear();
    }
    return load;
}

void SaveAgendaFile(const QString& path, const QList<TAppointment>& appointments)
{
    ReplaceFileBytes(path, WriteICalendar(appointments));
}

} // namespace velmo
