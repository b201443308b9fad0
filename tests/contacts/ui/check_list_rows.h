#pragma once
// What the merge window's check lists show: the text and the mark of each row.
#include <QList>
#include <QListWidget>
#include <QStringList>

namespace velmo::testing {

inline QStringList Texts(const QListWidget* list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

inline QList<bool> Marks(const QListWidget* list)
{
    QList<bool> marks;
    for (int row = 0; row < list->count(); ++row)
        marks << (list->item(row)->checkState() == Qt::Checked);
    return marks;
}

} // namespace velmo::testing
