#include "contacts/ui/contacts_grid_model.h"

#include "contacts/contact_columns.h"
#include "contacts/csv_table.h"

#include <QColor>

namespace velmo {

namespace {

constexpr int GridColumnCount = 5;
const QColor OddRowColour(239, 241, 245);

} // namespace

QString GridCellText(const QString& storedField)
{
    QString text = TCSVTable::Unescape(storedField);
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    return text;
}

void TContactsGridModel::SetTable(const TCSVTable* table)
{
    beginResetModel();
    table_ = table;
    endResetModel();
}

void TContactsGridModel::Refresh()
{
    beginResetModel();
    endResetModel();
}

int TContactsGridModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return table_ ? std::max(table_->VisibleRowCount(), 1) : 1;
}

int TContactsGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : GridColumnCount;
}

QVariant TContactsGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int gridRow = index.row() + 1;
    switch (role) {
    case Qt::DisplayRole:
        return table_ ? GridCellText(table_->GetGridCell(gridRow, index.column())) : QString();
    case Qt::BackgroundRole:
        return gridRow % 2 == 1 ? OddRowColour : QColor(Qt::white);
    case Qt::ForegroundRole:
        return QColor(Qt::black);
    default:
        return {};
    }
}

QVariant TContactsGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return table_ ? table_->GetGridCell(0, section) : ContactColumnNames().value(ContactGridColumns().value(section));
}

} // namespace velmo
