#pragma once
// The contacts grid over the table: the header is the grid's row 0, view row v its row v + 1, and
// the grid never shows fewer than one row under the header.
#include <QAbstractTableModel>

namespace velmo {

class TCSVTable;

class TContactsGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TContactsGridModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    // The table shown (null: one empty row); Refresh after it changed.
    void SetTable(const TCSVTable* table);
    void Refresh();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const TCSVTable* table_ = nullptr;
};

// The text a grid cell shows for a stored field: ";" and line breaks instead of the escape tokens,
// the lines of a field on one line.
QString GridCellText(const QString& storedField);

} // namespace velmo
