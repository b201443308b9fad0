#include "contacts/ui/merge_memo_delegate.h"

#include <QListWidget>
#include <QPainter>

namespace velmo {

QColor MemoTextColor(const QListWidget* other, int row, const QString& text)
{
    const QListWidgetItem* twin = other->item(row);
    return twin && twin->text() == text ? QColor(Qt::black) : QColor(0xCC, 0x00, 0x00);
}

QColor MemoRowBackground(bool selected, const QPalette& palette)
{
    return selected ? QColor(0xB5, 0xBE, 0xD6) : palette.color(QPalette::ToolTipBase);
}

TMemoRowDelegate::TMemoRowDelegate(const QListWidget* other, QObject* parent) : QStyledItemDelegate(parent), other_(other)
{
}

void TMemoRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    TextDrawItem(painter, option, index);
}

QSize TMemoRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return {QStyledItemDelegate::sizeHint(option, index).width(), MemoRowHeight};
}

void TMemoRowDelegate::TextDrawItem(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    painter->save();
    painter->fillRect(option.rect, MemoRowBackground(option.state.testFlag(QStyle::State_Selected), option.palette));
    painter->setPen(MemoTextColor(other_, index.row(), text));
    painter->setFont(option.font);
    painter->drawText(option.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      QStringLiteral("%1. %2").arg(index.row()).arg(text));
    painter->restore();
}

} // namespace velmo
