// The list export as an XML document.
#include "agenda/agenda_export.h"
#include "agenda/export_characters.h"
#include "agenda/export_formats.h"

#include "common/file_bytes.h"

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

} // namespace

TExportReport WriteExportXml(const QList<TOccurrence>& occurrences, const QString& path)
{
    TExportReport report{TExportChange::Dropped, {}};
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
        int dropped = 0;
        for (qsizetype row = 0; row < RowElements.size(); ++row) {
            const TKeptText value = XmlText(rows[row].second);
            writer.writeTextElement(RowElements[row], value.Text);
            dropped += value.Dropped;
        }
        writer.writeEndElement();
        report.Add(occurrences[i].Item, dropped);
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    ReplaceFileBytes(path, document);
    return report;
}

} // namespace velmo
