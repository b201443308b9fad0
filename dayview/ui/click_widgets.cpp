#include "dayview/ui/click_widgets.h"

#include <QMouseEvent>

namespace velmo {

TClickLabel::TClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setCursor(Qt::PointingHandCursor);
}

void TClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Clicked();
}

TDayMemo::TDayMemo(QWidget* parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
}

void TDayMemo::mouseDoubleClickEvent(QMouseEvent* event)
{
    QPlainTextEdit::mouseDoubleClickEvent(event);
    emit DoubleClicked();
}

TDblClickEdit::TDblClickEdit(QWidget* parent) : QLineEdit(parent) {}

void TDblClickEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    emit DoubleClicked();
}

} // namespace velmo
