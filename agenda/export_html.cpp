// The list export as an HTML page.
#include "agenda/agenda_export.h"
#include "agenda/export_formats.h"

namespace velmo {

namespace {

const QString PageHead = QStringLiteral(
    "<!DOCTYPE html>\n"
    "<html lang=\"fr\">\n"
    "<head>\n"
    "<meta charset=\"utf-8\">\n"
    "<title>Agenda</title>\n"
    "<style>th { text-align: left; vertical-align: top; padding-right: 1em; }</style>\n"
    "</head>\n"
    "<body>\n");
const QString PageFoot = QStringLiteral("</body>\n</html>\n");

// The text made safe for the page, its line breaks shown.
QString PageText(const QString& text)
{
    return text.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>"));
}

} // namespace

QByteArray ExportHtml(const QList<TOccurrence>& occurrences)
{
    QString page = PageHead;
    for (qsizetype i = 0; i < occurrences.size(); ++i) {
        page += QStringLiteral("<h2>%1</h2>\n<table>\n").arg(PageText(ExportHeading(int(i) + 1)));
        for (const auto& [label, value] : ExportRows(occurrences[i].Item))
            page += QStringLiteral("<tr><th>%1</th><td>%2</td></tr>\n").arg(PageText(label), PageText(value));
        page += QStringLiteral("</table>\n");
    }
    page += PageFoot;
    return page.toUtf8();
}

} // namespace velmo
