#include "contacts/contacts_html.h"

#include "common/text_file.h"

namespace velmo {

namespace {

const QStringList PageHead = {
    QStringLiteral("<HTML>"),
    QStringLiteral("<HEAD>"),
    QStringLiteral("<TITLE>Contacts</TITLE>"),
    QStringLiteral("<style type=\"text/css\">"),
    QStringLiteral("<!--"),
    QStringLiteral("td {font-family: \"Trebuchet MS\"; text-align: center; font-size: 9pt; border: #000000; "
                   "border-style: solid; border-top-width: 1px; border-right-width: 1px; border-bottom-width: 1px; "
                   "border-left-width: 1px}"),
    QStringLiteral("-->"),
    QStringLiteral("</style>"),
    QStringLiteral("</HEAD>"),
    QStringLiteral("<BODY><TABLE BORDER=\"0\" WIDTH=\"100%\" CELLPADDING=\"0\" CELLSPACING=\"1\" ALIGN=\"CENTER\">"),
};
const QString PageFoot = QStringLiteral("</TABLE></BODY></HTML>");

// The header row (-1) and the odd rows are tinted.
QString RowStart(int row)
{
    const bool white = row >= 0 && row % 2 == 0;
    return QStringLiteral("<TR BGCOLOR=\"%1\">").arg(white ? QStringLiteral("#FFFFFF") : QStringLiteral("#D6DEF5"));
}

QString HtmlEscaped(const QString& text)
{
    return text.toHtmlEscaped().replace(QLatin1Char('\''), QLatin1String("&#39;"));
}

// A stored field as the page shows it.
QString CellText(const QString& stored)
{
    return HtmlEscaped(TCSVTable::Unescape(stored)).replace(QLatin1String("\r\n"), QLatin1String("<br>"));
}

QString Cell(const QString& text)
{
    return QStringLiteral("<TD>") + (text.isEmpty() ? QStringLiteral("&nbsp;") : text) + QStringLiteral("</TD>");
}

} // namespace

QStringList ContactsHtmlLines(const TCSVTable& table)
{
    QStringList lines = PageHead;
    const int shownColumns = table.ColumnCount - 1; // the comments stay out of the page
    for (int row = -1; row < table.Lines.size(); ++row) {
        lines.append(RowStart(row));
        for (int column = 0; column < shownColumns; ++column) {
            if (row < 0)
                lines.append(Cell(QStringLiteral("<b>") + HtmlEscaped(table.ColumnNames.value(column)) + QStringLiteral("</b>")));
            else
                lines.append(Cell(CellText(table.GetCell(row, column))));
        }
        lines.append(QStringLiteral("</TR>"));
    }
    lines.append(PageFoot);
    return lines;
}

void CreateHTMLFile(const TCSVTable& table, const QString& path)
{
    WriteTextLines(path, ContactsHtmlLines(table), TFileAccess::Private);
}

} // namespace velmo
