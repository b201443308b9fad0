#include "contacts/merge_lists.h"

#include "common/unit_strings.h"
#include "contacts/csv_table.h"

#include <QHash>
#include <QSet>

namespace velmo {

namespace {

const QString Separator = QStringLiteral(";");

QString Key(const QString& text) { return text.toCaseFolded(); }

QSet<QString> LineKeys(const QStringList& lines)
{
    QSet<QString> keys;
    for (const QString& line : lines)
        keys.insert(Key(line));
    return keys;
}

// The entries of the lines that the other list does not hold, in order.
QList<TMergeEntry> OwnEntries(const QStringList& lines, const QSet<QString>& otherKeys)
{
    QList<TMergeEntry> entries;
    for (int index = 0; index < lines.size(); ++index)
        if (!otherKeys.contains(Key(lines[index])))
            entries.append({DisplayName(lines[index]), index, false});
    return entries;
}

QHash<QString, int> NameCounts(const QList<TMergeEntry>& entries)
{
    QHash<QString, int> counts;
    for (const TMergeEntry& e : entries)
        ++counts[Key(e.Name)];
    return counts;
}

// Entries whose name the other side also offers go to the top, the others to the bottom.
QList<TMergeEntry> Ordered(const QList<TMergeEntry>& entries, const QHash<QString, int>& otherNames)
{
    QList<TMergeEntry> ordered;
    for (const TMergeEntry& e : entries) {
        if (otherNames.contains(Key(e.Name)))
            ordered.prepend(e);
        else
            ordered.append(e);
    }
    return ordered;
}

// For each name, the place of its first entry in the list.
QHash<QString, int> FirstPlaces(const QList<TMergeEntry>& entries)
{
    QHash<QString, int> places;
    for (int k = 0; k < entries.size(); ++k) {
        const QString key = Key(entries[k].Name);
        if (!places.contains(key))
            places.insert(key, k);
    }
    return places;
}

} // namespace

QString DisplayName(const QString& line)
{
    QStringList fields;
    SplitText(fields, line, Separator);
    if (fields.isEmpty())
        return {};
    if (fields.size() > 1 && !fields[1].isEmpty())
        return fields[0] + QLatin1Char(' ') + fields[1];
    return fields[0];
}

bool SameContactLine(const QString& a, const QString& b)
{
    return Key(a) == Key(b);
}

bool ListsDiffer(const QStringList& local, const QStringList& remote)
{
    // A line holds no line end, so the texts are equal exactly when the lines are.
    return local != remote;
}

TMergePlan PlanMerge(const QStringList& local, const QStringList& remote)
{
    TMergePlan plan;
    const QSet<QString> remoteKeys = LineKeys(remote);
    for (const QString& line : local)
        if (remoteKeys.contains(Key(line)))
            plan.Common.append(line);
    const QList<TMergeEntry> a = OwnEntries(local, remoteKeys);
    const QList<TMergeEntry> b = OwnEntries(remote, LineKeys(local));
    const QHash<QString, int> localNames = NameCounts(a);
    const QHash<QString, int> remoteNames = NameCounts(b);
    plan.Local = Ordered(a, remoteNames);
    plan.Remote = Ordered(b, localNames);

    // A name offered more than once on a side cannot be paired safely: keep all its lines checked.
    auto repeated = [&](const QString& name) {
        const QString key = Key(name);
        return localNames.value(key) > 1 || remoteNames.value(key) > 1;
    };
    const QHash<QString, int> remotePlaces = FirstPlaces(plan.Remote);
    for (TMergeEntry& e : plan.Local) {
        const int partner = remotePlaces.value(Key(e.Name), -1);
        if (partner < 0 || repeated(e.Name) || local[e.Index].size() > remote[plan.Remote[partner].Index].size())
            e.Checked = true;
        else
            plan.Remote[partner].Checked = true;
    }
    for (TMergeEntry& e : plan.Remote)
        if (!localNames.contains(Key(e.Name)) || repeated(e.Name))
            e.Checked = true;
    return plan;
}

TMergePlan PlanMergeWithBase(const QStringList& local, const QStringList& remote, const QStringList& base)
{
    TMergePlan plan = PlanMerge(local, remote);
    const QSet<QString> baseKeys = LineKeys(base);
    QSet<QString> baseNames;
    for (const QString& line : base)
        baseNames.insert(Key(DisplayName(line)));
    // The names of the contacts of the base that a side changed: it holds a new line of that name.
    auto changedNames = [&](const QList<TMergeEntry>& entries, const QStringList& lines) {
        QSet<QString> names;
        for (const TMergeEntry& e : entries)
            if (!baseKeys.contains(Key(lines[e.Index])) && baseNames.contains(Key(e.Name)))
                names.insert(Key(e.Name));
        return names;
    };
    const QSet<QString> localChanged = changedNames(plan.Local, local);
    const QSet<QString> remoteChanged = changedNames(plan.Remote, remote);
    auto preCheck = [&](QList<TMergeEntry>& entries, const QStringList& lines, const QSet<QString>& otherChanged) {
        for (TMergeEntry& e : entries) {
            if (baseKeys.contains(Key(lines[e.Index])))
                e.Checked = false;
            else if (!otherChanged.contains(Key(e.Name)))
                e.Checked = true;
        }
    };
    preCheck(plan.Local, local, remoteChanged);
    preCheck(plan.Remote, remote, localChanged);
    return plan;
}

QStringList MergedLines(const TMergePlan& plan, const QStringList& local, const QStringList& remote)
{
    QStringList merged = plan.Common;
    for (const TMergeEntry& e : plan.Local)
        if (e.Checked)
            merged.append(local.value(e.Index));
    for (const TMergeEntry& e : plan.Remote)
        if (e.Checked)
            merged.append(remote.value(e.Index));
    return merged;
}

QStringList MemoRows(const QString& line)
{
    QStringList fields;
    SplitText(fields, line, Separator);
    QStringList rows;
    for (const QString& field : fields)
        rows += TCSVTable::Unescape(field).split(QStringLiteral("\r\n"));
    return rows;
}

} // namespace velmo
