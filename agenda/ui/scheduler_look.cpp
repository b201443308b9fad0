// The looks of the scheduler's views.
#include "agenda/ui/scheduler_look.h"

#include <QLinearGradient>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QWidget>
#include <QtMath>
#include <qdrawutil.h>

namespace velmo {

namespace {

constexpr int StripeWidth = 5;
constexpr int BoxRadius = 4;

QPalette RaisedPalette(const TLookStyle& look)
{
    QPalette palette;
    palette.setColor(QPalette::Light, Qt::white);
    palette.setColor(QPalette::Dark, look.BorderColor);
    return palette;
}

} // namespace

TLookStyle LookStyle(TSchedulerLook look)
{
    TLookStyle style;
    style.HeaderTop = QColor(0xF0, 0xF0, 0xF0);
    style.HeaderBottom = style.HeaderTop;
    style.BorderColor = QColor(0x80, 0x80, 0x80);
    style.GridLine = QColor(0xD8, 0xD8, 0xD8);
    style.HalfHourLine = QColor(0xEE, 0xEE, 0xEE);
    style.Background = Qt::white;
    style.Strip = QColor(0xF4, 0xF4, 0xF4);
    style.Today = QColor(0xFF, 0xF6, 0xD5);
    switch (look) {
    case TSchedulerLook::UltraFlat:
        break;
    case TSchedulerLook::Flat:
        style.Border = 1;
        break;
    case TSchedulerLook::Standard:
        style.Raised = true;
        style.GradientHeader = true;
        style.HeaderTop = Qt::white;
        style.HeaderBottom = QColor(0xD4, 0xD0, 0xC8);
        break;
    case TSchedulerLook::Office2003:
        style.Border = 1;
        style.GradientHeader = true;
        style.RoundedBoxes = true;
        style.HeaderTop = QColor(0xE3, 0xEF, 0xFF);
        style.HeaderBottom = QColor(0xA5, 0xC4, 0xF0);
        style.BorderColor = QColor(0x6F, 0x8D, 0xC0);
        style.GridLine = QColor(0xC6, 0xD6, 0xF0);
        style.HalfHourLine = QColor(0xE4, 0xEC, 0xF8);
        style.Strip = QColor(0xE8, 0xF0, 0xFC);
        break;
    }
    return style;
}

QColor AppointmentFill(const std::optional<TRgb>& label)
{
    return label ? QColor::fromRgb(*label & 0xFFFFFF) : QColor(0xE3, 0xEA, 0xF5);
}

QBrush AvailabilityBrush(TAvailability state)
{
    switch (state) {
    case TAvailability::Free:
        return QBrush(Qt::white);
    case TAvailability::Tentative:
        return QBrush(QColor(0x3D, 0x6F, 0xD1), Qt::BDiagPattern);
    case TAvailability::Busy:
        return QBrush(QColor(0x3D, 0x6F, 0xD1));
    case TAvailability::OutOfOffice:
        return QBrush(QColor(0x8B, 0x3F, 0xA8));
    }
    return QBrush(Qt::white);
}

void PaintHeader(QPainter& painter, const QRect& rect, const QString& text, const TLookStyle& look,
                 const QWidget* native)
{
    if (native) {
        QStyleOptionHeader option;
        option.initFrom(native);
        option.rect = rect;
        option.text = text;
        option.textAlignment = Qt::AlignCenter;
        option.state |= QStyle::State_Raised | QStyle::State_Horizontal;
        native->style()->drawControl(QStyle::CE_Header, &option, &painter, native);
        return;
    }
    if (look.GradientHeader) {
        QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
        gradient.setColorAt(0, look.HeaderTop);
        gradient.setColorAt(1, look.HeaderBottom);
        painter.fillRect(rect, gradient);
    } else {
        painter.fillRect(rect, look.HeaderTop);
    }
    if (look.Raised) {
        qDrawShadePanel(&painter, rect, RaisedPalette(look), false, 1);
    } else if (look.Border > 0) {
        painter.setPen(look.BorderColor);
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    }
    painter.setPen(Qt::black);
    painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, text);
}

QRect PaintAppointmentBox(QPainter& painter, const QRect& rect, const TAppointment& item, const TLookStyle& look,
                          bool selected)
{
    const QColor fill = AppointmentFill(item.LabelColor);
    const QRect stripe(rect.left(), rect.top(), std::min(StripeWidth, rect.width()), rect.height());
    if (look.RoundedBoxes) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(look.BorderColor);
        painter.setBrush(fill);
        painter.drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), BoxRadius, BoxRadius);
        painter.setClipRect(stripe);
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), BoxRadius, BoxRadius);
        painter.setBrush(AvailabilityBrush(item.State));
        painter.drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), BoxRadius, BoxRadius);
        painter.restore();
    } else {
        painter.fillRect(rect, fill);
        painter.fillRect(stripe, Qt::white);
        painter.fillRect(stripe, AvailabilityBrush(item.State));
        if (look.Raised) {
            qDrawShadePanel(&painter, rect, RaisedPalette(look), false, 1);
        } else if (look.Border > 0) {
            painter.setPen(look.BorderColor);
            painter.drawRect(rect.adjusted(0, 0, -1, -1));
        }
        painter.setPen(look.BorderColor);
        painter.drawLine(stripe.topRight() + QPoint(1, 0), stripe.bottomRight() + QPoint(1, 0));
    }
    if (selected) {
        painter.setPen(QPen(QColor(0x20, 0x20, 0x20), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect.adjusted(1, 1, -1, -1));
    }
    return rect.adjusted(StripeWidth + 3, 1, -2, -1);
}

void PaintClockFace(QPainter& painter, const QPoint& topLeft, int size, const QTime& time)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF face(topLeft.x() + 0.5, topLeft.y() + 0.5, size - 1, size - 1);
    const QPointF centre = face.center();
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
    painter.setBrush(Qt::white);
    painter.drawEllipse(face);
    const auto hand = [&](double turns, double length) {
        const double angle = 2 * M_PI * turns;
        painter.drawLine(centre, centre + QPointF(std::sin(angle), -std::cos(angle)) * length);
    };
    const double hours = (time.hour() % 12 + time.minute() / 60.0) / 12.0;
    hand(hours, face.width() * 0.28);
    hand(time.minute() / 60.0, face.width() * 0.42);
    painter.restore();
}

} // namespace velmo
