#include "events/ui/event_row_delegate.h"

#include <QPainter>

namespace velmo {

QColor RowBackground(int row, bool selected)
{
    if (selected)
        return QColor(0xB5, 0xBE, 0xD6);
    return row % 2 == 0 ? QColor(0xEF, 0xF1, 0xF5) : QColor(0xFF, 0xFF, 0xFF);
}

TEventRowDelegate::TEventRowDelegate(int rowHeight, QObject* parent) : QStyledItemDelegate(parent), rowHeight_(rowHeight) {}

void TEventRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    painter->save();
    painter->fillRect(option.rect, RowBackground(index.row(), option.state.testFlag(QStyle::State_Selected)));
    painter->setPen(Qt::black);
    painter->setFont(option.font);
    const QRect textRect = option.rect.adjusted(2, 0, 0, 0);
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, index.data(Qt::DisplayRole).toString());
    painter->restore();
}

QSize TEventRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (rowHeight_ > 0)
        size.setHeight(rowHeight_);
    return size;
}

} // namespace velmo
