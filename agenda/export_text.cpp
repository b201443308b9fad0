// The list export as tab-separated text, in the Windows-1252 of the program's text files.
#include "agenda/agenda_export.h"
#include "agenda/export_formats.h"

#include "common/text_file.h"
#include "common/unit_strings.h"

namespace velmo {

namespace {

QString Quoted(QString field)
{
    field.replace(QLatin1Char('"'), QLatin1String("\"\""));
    field.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return QLatin1Char('"') + field + QLatin1Char('"');
}

// "le caractère « ✓ » (U+2713) …": the reason a text export refuses the character.
std::string UnstorableReason(char32_t code)
{
    return QStringLiteral("le caractère « %1 » (%2) ne peut pas être écrit en Windows-1252")
        .arg(QString::fromUcs4(&code, 1), CodePointName(code))
        .toStdString();
}

} // namespace

QStringList ExportTextLines(const QList<TOccurrence>& occurrences)
{
    QStringList lines;
    for (qsizetype i = 0; i < occurrences.size(); ++i) {
        lines.append(Quoted(ExportHeading(int(i) + 1)));
        for (const auto& [label, value] : ExportRows(occurrences[i].Item))
            lines.append(Quoted(label) + QLatin1Char('\t') + Quoted(value));
    }
    return lines;
}

void WriteExportText(const QStringList& lines, const QString& path)
{
    for (const QString& line : lines) {
        for (const char32_t code : line.toUcs4())
            if (!IsWindows1252Character(code))
                throw ExportFailure(path, UnstorableReason(code));
    }
    WriteTextLines(path, lines);
}

} // namespace velmo
