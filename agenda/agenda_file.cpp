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

TAgendaLoad ReadAgendaFile(const QString& path, const QTimeZone& zone)
{
    if (!QFileInfo::exists(path))
        return TAgendaLoad();
    TFileStamp stamp;
    const QByteArray text = ReadFileBytes(path, stamp, MaxAgendaFileMegabytes);
    return TAgendaLoad{ReadICalendarContent(text, zone), stamp, QString(), QString()};
}

TAgendaLoad LoadAgendaFile(const QString& path, const QTimeZone& zone)
{
    try {
        return ReadAgendaFile(path, zone);
    } catch (const EFileError&) {
        throw;
    } catch (const EVelmoError& error) {
        TAgendaLoad load;
        load.Problem = QString::fromStdString(error.what());
        load.SetAsidePath = SetAsideName(path);
        if (!QFile::rename(path, load.SetAsidePath))
            throw EFileError(TErrorCode::FileUnwritable, load.SetAsidePath, TFileProblem::WriteFailed);
        return load;
    }
}

TAgendaSave SaveAgendaFile(const QString& path, const TAgendaContent& content)
{
    TICalendarText written = WriteICalendarContent(content);
    return {ReplaceFileBytes(path, written.Text, TFileAccess::Private), std::move(written.Sources)};
}

TAgendaSave SaveAgendaFile(const QString& path, const QList<TAppointment>& appointments)
{
    TAgendaContent content;
    content.Appointments = appointments;
    return SaveAgendaFile(path, content);
}

std::optional<TAgendaSave> CreateAgendaFile(const QString& path, const TAgendaContent& content)
{
    TICalendarText written = WriteICalendarContent(content);
    const std::optional<TFileStamp> stamp = CreateFileBytes(path, written.Text, TFileAccess::Private);
    if (!stamp)
        return std::nullopt;
    return TAgendaSave{*stamp, std::move(written.Sources)};
}

} // namespace velmo
