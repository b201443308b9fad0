#pragma once
// Draws the rows of the year list and of the event file's lines: alternating pale rows, the
// selected row in blue-grey, black text 2 pixels from the left edge.
#include <QColor>
#include <QStyledItemDelegate>

namespace velmo {

// Background of a row: #B5BED6 when selected, else #EFF1F5 for even rows and #FFFFFF for odd ones.
QColor RowBackground(int row, bool selected);

class TEventRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // rowHeight 0 keeps the style's height.
    explicit TEventRowDelegate(int rowHeight, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int rowHeight_;
};

} // namespace velmo
