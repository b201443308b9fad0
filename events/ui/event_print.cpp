#include "events/ui/event_print.h"

#include "events/event_lines.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace velmo {

namespace {

// The first installed family of the list; the metric-compatible free fonts stand in for the
// usual office fonts where those are missing.
QString InstalledFamily(const QStringList& families)
{
    for (const QString& family : families)
        if (QFontDatabase::hasFamily(family))
            return family;
    return families.back();
}

// A bold font whose character cell (ascent + descent) is cellHeight device pixels.
QFont CellFont(const QString& family, int cellHeight, QPaintDevice* device)
{
    QFont font(family);
    font.setBold(true);
    font.setPixelSize(std::max(1, cellHeight));
    const int measured = QFontMetrics(font, device).height();
    if (measured > 0 && measured != cellHeight)
        font.setPixelSize(std::max(1, cellHeight * cellHeight / measured));
    return font;
}

void DrawTextAt(QPainter& painter, int x, int top, const QString& text)
{
    painter.drawText(x, top + painter.fontMetrics().ascent(), text);
}

} // namespace

QString PrintTitle(const QString& fileText)
{
    return QStringLiteral("Velmo - %1").arg(fileText);
}

QString PrintedLine(const QString& line)
{
    if (StartsWithDigit(line))
        return QStringLiteral("le %1/%2 : %3").arg(line.mid(2, 2), line.left(2), line.mid(5, 1000));
    QString printed = line;
    const int eq = printed.indexOf(u'=');
    if (eq >= 0)
        printed.replace(eq, 1, QStringLiteral(" : "));
    return printed;
}

void PrintEventList(QPrinter& printer, const QString& fileText, const QStringList& lines)
{
    const QString title = PrintTitle(fileText);
    printer.setDocName(title);
    QPainter painter;
    if (!painter.begin(&printer))
        throw EPrintError(TErrorCode::PrintNotStarted);
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const int w = page.width();
    const int h = page.height();

    painter.setPen(Qt::black);
    painter.setFont(CellFont(InstalledFamily({QStringLiteral("Arial Black"), QStringLiteral("Liberation Sans"),
                                              QStringLiteral("DejaVu Sans")}),
                             h / 20, &printer));
    const int x0 = (w - painter.fontMetrics().horizontalAdvance(title)) / 2;
    DrawTextAt(painter, x0, 0, title);
    const int hE = painter.fontMetrics().height();

    const int x1 = x0 - w / 150;
    painter.setPen(QPen(Qt::black, std::max(1, w / 200)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(QPoint(x1, w / 400), QPoint(w - x1, hE)));

    painter.setFont(CellFont(InstalledFamily({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}),
                             h / 60, &printer));
    const int lh = painter.fontMetrics().height();
    int y = hE + h / 100;
    for (const QString& line : lines) {
        if (y + lh > h)
            break;
        DrawTextAt(painter, x1, y, PrintedLine(line));
        y += lh;
    }
    if (!painter.end())
        throw EPrintError(TErrorCode::PrintFailed);
}

std::unique_ptr<QPrinter> DefaultPrinter()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        throw EPrintError(TErrorCode::NoPrinter);
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

} // namespace velmo
