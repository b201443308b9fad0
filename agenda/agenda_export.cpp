// The rows of an occurrence, the name of an export file, and the choice of the writer.
#include "agenda/agenda_export.h"

#include "agenda/export_formats.h"
#include "agenda/icalendar_file.h"
#include "common/file_bytes.h"

#include <QFileInfo>

#include <algorithm>

namespace velmo {

namespace {

const QString DateFormat = QStringLiteral("dd/MM/yyyy");
const QString DateTimeFormat = QStringLiteral("dd/MM/yyyy HH:mm");

QString Extension(TExportKind kind)
{
    switch (kind) {
    case TExportKind::Workbook:
        return QStringLiteral("xlsx");
    case TExportKind::Html:
        return QStringLiteral("html");
    case TExportKind::Text:
        return QStringLiteral("txt");
    case TExportKind::Xml:
        return QStringLiteral("xml");
    }
    return {};
}

// The last day an all-day appointment covers: its end is the start of the day after.
QDate LastDay(const TAppointment& occurrence)
{
    const QDate last = occurrence.End.time() == QTime(0, 0) ? occurrence.End.date().addDays(-1) : occurrence.End.date();
    return std::max(last, occurrence.Start.date());
}

// The notes with one kind of line break, "\n", whatever system wrote them.
QString Notes(QString message)
{
    message.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    message.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return message;
}

} // namespace

QString ExportFileName(const QString& chosenName, TExportKind kind)
{
    return WithExtension(chosenName, Extension(kind));
}

QString WithExtension(const QString& chosenName, const QString& extension)
{
    const qsizetype nameStart = chosenName.lastIndexOf(QLatin1Char('/')) + 1;
    // The dots that begin a hidden name are part of the name.
    qsizetype stemStart = nameStart;
    while (stemStart < chosenName.size() && chosenName[stemStart] == QLatin1Char('.'))
        ++stemStart;
    const qsizetype dot = chosenName.lastIndexOf(QLatin1Char('.'));
    const QString base = dot >= stemStart ? chosenName.left(dot) : chosenName;
    return base + QLatin1Char('.') + extension;
}

QList<QPair<QString, QString>> ExportRows(const TAppointment& occurrence)
{
    const bool allDay = occurrence.AllDay;
    return {
        {QStringLiteral("Sujet"), occurrence.Caption},
        {QStringLiteral("Lieu"), occurrence.Location},
        {QStringLiteral("Description"), Notes(occurrence.Message)},
        {QStringLiteral("Toute la journée"), allDay ? QStringLiteral("Oui") : QStringLiteral("Non")},
        {QStringLiteral("Début"),
         allDay ? occurrence.Start.date().toString(DateFormat) : occurrence.Start.toString(DateTimeFormat)},
        {QStringLiteral("Fin"),
         allDay ? LastDay(occurrence).toString(DateFormat) : occurrence.End.toString(DateTimeFormat)},
        {QStringLiteral("Etat"), AvailabilityCaption(occurrence.State)},
    };
}

QString ExportHeading(int number)
{
    return QStringLiteral("Rendez-vous n° %1").arg(number);
}

EVelmoError ExportFailure(const QString& path, const std::string& reason)
{
    return EVelmoError(TErrorCode::ExportFailed, {QFileInfo(path).fileName().toStdString(), reason});
}

TExportReport ExportOccurrences(const QList<TOccurrence>& occurrences, TExportKind kind, const QString& path)
{
    try {
        switch (kind) {
        case TExportKind::Workbook:
            return WriteExportWorkbook(occurrences, path);
        case TExportKind::Html:
            ReplaceFileBytes(path, ExportHtml(occurrences));
            return {};
        case TExportKind::Text:
            return WriteExportText(occurrences, path);
        case TExportKind::Xml:
            return WriteExportXml(occurrences, path);
        }
    } catch (const EFileError& error) {
        // The file's name and the reason, as the file error has them.
        throw EVelmoError(TErrorCode::ExportFailed, error.Values());
    }
    return {};
}

void ExportICalendarFile(const TAgendaContent& content, const QString& path)
{
    try {
        ReplaceFileBytes(path, WriteICalendarContent(content).Text);
    } catch (const EFileError& error) {
        throw EVelmoError(TErrorCode::ExportFailed, error.Values());
    }
}

} // namespace velmo
