// The list export as an XML document.
#include "agenda/agenda_export.h"
#include "agenda/export_formats.h"

#include "common/file_bytes.h"
#include "common/unit_strings.h"

#include <QXmlStreamWriter>

namespace velmo {

namespace {

// The element of each row, in the order of ExportRows.
const QStringList RowElements = {
    QStringLiteral("sujet"),
    QStringLiteral("lieu"),
    QStringLiteral("description"),
    QStringLiteral("toute-la-journee"),
    QStringLiteral("debut"),
    QStringLiteral("fin"),
    QStringLiteral("etat"),
};

// XML 1.0 holds the tab, the line breaks and everything from the space on, but no other control
// character: the writer would drop it.
bool IsXmlCharacter(char32_t code)
{
    return code == u'\t' || code == u'\n' || code == u'\r' || (code >= 0x20 && code != 0xFFFE && code != 0xFFFF);
}

// Refuses the text when XML cannot hold one of its characters, which are mostly invisible.
void CheckXmlText(const QString& text, const QString& path)
{
    for (const char32_t code : text.toUcs4())
        if (!IsXmlCharacter(code))
            throw ExportFailure(path, QStringLiteral("le caractère de contrôle %1 ne peut pas être écrit en XML")
                                          .arg(CodePointName(code))
                                          .toStdString());
}

} // namespace

void WriteExportXml(const QList<TOccurrence>& occurrences, const QString& path)
{
    QByteArray document;
    QXmlStreamWriter writer(&document);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("agenda"));
    for (qsizetype i = 0; i < occurrences.size(); ++i) {
        writer.writeStartElement(QStringLiteral("rendez-vous"));
        writer.writeAttribute(QStringLiteral("numero"), QString::number(i + 1));
        const QList<QPair<QString, QString>> rows = ExportRows(occurrences[i].Item);
        Q_ASSERT(rows.size() == RowElements.size());
        for (qsizetype row = 0; row < RowElements.size(); ++row) {
            CheckXmlText(rows[row].second, path);
            writer.writeTextElement(RowElements[row], rows[row].second);
        }
        writer.writeEndElement();
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    ReplaceFileBytes(path, document);
}

} // namespace velmo
