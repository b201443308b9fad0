#pragma once
// Draws the rows of the two memos of the merge dialog: "i. text" two pixels from the left, the
// selected row in blue-grey and the others on the tooltip background, in dark red the rows that the
// other memo lacks or holds differently.
#include <QColor>
#include <QStyledItemDelegate>

class QListWidget;

namespace velmo {

inline constexpr int MemoRowHeight = 16;

// #CC0000 when the other memo has no row at that place or a different one there, black otherwise.
QColor MemoTextColor(const QListWidget* other, int row, const QString& text);
// #B5BED6 for the selected row, the tooltip background of the palette otherwise.
QColor MemoRowBackground(bool selected, const QPalette& palette);

class TMemoRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // other: the memo whose rows this one is compared with (not owned).
    TMemoRowDelegate(const QListWidget* other, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void TextDrawItem(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;

private:
    const QListWidget* other_;
};

} // namespace velmo
