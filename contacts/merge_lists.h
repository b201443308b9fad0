#pragma once
// Merging two versions of the address book (the local list and the copy kept on the server, or the
// list of this window and the file another program changed): which lines both sides hold, which
// differ, the choice offered for each differing contact, the lines kept, and the rows a contact
// line shows in the comparison memos.
#include <QList>
#include <QString>
#include <QStringList>

namespace velmo {

// Field 0, followed by a blank and field 1 when field 1 exists and is not empty.
QString DisplayName(const QString& line);
// Two lines are the same contact line when their texts are equal without regard to letter case.
bool SameContactLine(const QString& a, const QString& b);

// One line offered in a check list: its display name, its index in its own list, its mark.
struct TMergeEntry {
    QString Name;
    int Index = -1;
    bool Checked = false;
};

struct TMergePlan {
    QStringList Common;       // lines of the local list that the remote one also holds, local spelling, in local order
    QList<TMergeEntry> Local;  // local-only lines; those whose name is also offered remotely first, last found at the top
    QList<TMergeEntry> Remote; // remote-only lines, ordered likewise against the local ones
};

// The texts of the lists (each line followed by CR LF) compared exactly.
bool ListsDiffer(const QStringList& local, const QStringList& remote);
// The common lines and the two lists of entries, pre-checked: an entry without a namesake on the
// other side is checked; of two namesakes, the longer line is checked, the remote one on equal
// length; every entry of a name offered more than once on a side is checked on both sides.
TMergePlan PlanMerge(const QStringList& local, const QStringList& remote);
// The same entries, pre-checked against the base, the list both sides started from: a line its side
// still holds as in the base is unchecked (the other side removed or changed it); a line new on its
// side (added, or a contact changed there) is checked, unless both sides hold a new line of the
// name of a contact of the base: that contact changed on both sides keeps the pre-check of
// PlanMerge.
TMergePlan PlanMergeWithBase(const QStringList& local, const QStringList& remote, const QStringList& base);
// The common lines, then the lines of the checked local entries, then those of the checked remote
// entries, each in list order.
QStringList MergedLines(const TMergePlan& plan, const QStringList& local, const QStringList& remote);
// The rows a memo shows for a contact line: one per field, empty ones included, a field holding
// line breaks giving one row per line, "[kiv_pv]" shown as ";".
QStringList MemoRows(const QString& line);

} // namespace velmo
