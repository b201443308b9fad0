// The report of the characters an export changed, and its French sentence.
#include "agenda/export_report.h"

#include <QFileInfo>
#include <QStringList>

#include <numeric>

namespace velmo {

namespace {

// « Réunion » du 14/03/2027 à 10:00
QString OccurrenceLine(const TChangedOccurrence& occurrence)
{
    const QString day = occurrence.Start.toString(QStringLiteral("dd/MM/yyyy"));
    const QString when = occurrence.AllDay
                             ? day
                             : QStringLiteral("%1 à %2").arg(day, occurrence.Start.toString(QStringLiteral("HH:mm")));
    return QStringLiteral("« %1 » du %2").arg(occurrence.Caption, when);
}

QString Summary(const TExportReport& report, const QString& path)
{
    const int characters = report.Characters();
    const bool one = characters == 1;
    const bool replaced = report.Change == TExportChange::Replaced;
    return QStringLiteral("L'export « %1 » est écrit. %2 %3 que ce format ne peut pas contenir %4 %5, dans :")
        .arg(QFileInfo(path).fileName(), QString::number(characters),
             one ? QStringLiteral("caractère") : QStringLiteral("caractères"),
             one ? QStringLiteral("a été") : QStringLiteral("ont été"),
             replaced ? (one ? QStringLiteral("remplacé") : QStringLiteral("remplacés"))
                      : (one ? QStringLiteral("supprimé") : QStringLiteral("supprimés")));
}

} // namespace

void TExportReport::Add(const TAppointment& occurrence, int characters)
{
    if (characters > 0)
        Occurrences.append({occurrence.Caption, occurrence.Start, occurrence.AllDay, characters});
}

int TExportReport::Characters() const
{
    return std::accumulate(Occurrences.cbegin(), Occurrences.cend(), 0,
                           [](int sum, const TChangedOccurrence& occurrence) { return sum + occurrence.Characters; });
}

QString ExportReportMessage(const TExportReport& report, const QString& path)
{
    if (report.Occurrences.isEmpty())
        return {};
    QStringList lines{Summary(report, path)};
    for (qsizetype i = 0; i < report.Occurrences.size() && i < NamedOccurrences; ++i)
        lines.append(OccurrenceLine(report.Occurrences[i]));
    const qsizetype others = report.Occurrences.size() - NamedOccurrences;
    if (others > 0)
        lines.append(others == 1 ? QStringLiteral("et 1 autre rendez-vous")
                                 : QStringLiteral("et %1 autres rendez-vous").arg(others));
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace velmo
