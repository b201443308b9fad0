#include "contacts/list_changes.h"

#include <QHash>

namespace velmo {

namespace {

// The lines of the list that the other one does not hold as often, in the list's order.
QStringList Surplus(const QStringList& lines, const QStringList& other)
{
    QHash<QString, int> left;
    for (const QString& line : other)
        ++left[line];
    QStringList surplus;
    for (const QString& line : lines) {
        int& count = left[line];
        if (count > 0)
            --count;
        else
            surplus.append(line);
    }
    return surplus;
}

} // namespace

TListChanges ListChanges(const QStringList& before, const QStringList& now)
{
    return {Surplus(now, before), Surplus(before, now)};
}

QStringList WithChanges(QStringList lines, const TListChanges& changes)
{
    for (const QString& line : changes.Removed)
        lines.removeOne(line);
    for (const QString& line : changes.Added)
        if (!lines.contains(line))
            lines.append(line);
    return lines;
}

} // namespace velmo
