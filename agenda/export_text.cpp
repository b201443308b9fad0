// The list export as tab-separated text, in the Windows-1252 of the program's text files.
#include "agenda/agenda_export.h"
#include "agenda/export_formats.h"

#include "common/file_bytes.h"
#include "common/text_file.h"

namespace velmo {

namespace {

QString Quoted(QString field)
{
    field.replace(QLatin1Char('"'), QLatin1String("\"\""));
    field.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return QLatin1Char('"') + field + QLatin1Char('"');
}

// The heading of the occurrence numbered `number`, then its rows.
QStringList OccurrenceLines(const TOccurrence& occurrence, int number)
{
    QStringList lines{Quoted(ExportHeading(number))};
    for (const auto& [label, value] : ExportRows(occurrence.Item))
        lines.append(Quoted(label) + QLatin1Char('\t') + Quoted(value));
    return lines;
}

} // namespace

TExportReport WriteExportText(const QList<TOccurrence>& occurrences, const QString& path)
{
    TExportReport report{TExportChange::Replaced, {}};
    QByteArray bytes;
    for (qsizetype i = 0; i < occurrences.size(); ++i) {
        const TWindows1252Text text = TextBytesReplacing(OccurrenceLines(occurrences[i], int(i) + 1));
        bytes += text.Bytes;
        report.Add(occurrences[i].Item, text.Replaced);
    }
    ReplaceFileBytes(path, bytes);
    return report;
}

} // namespace velmo
