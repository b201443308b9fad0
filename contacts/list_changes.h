#pragma once
// What a list of address-book lines gained and lost since another version of it, and the same
// changes made again on a third version: so that a session that could not save keeps only its
// changes, and the next one lays them onto the file as it is then.
#include <QStringList>

namespace velmo {

struct TListChanges {
    QStringList Added;   // lines of the new version the old one lacks, in the new one's order
    QStringList Removed; // lines of the old version the new one lacks, in the old one's order
    bool IsEmpty() const { return Added.isEmpty() && Removed.isEmpty(); }
};

// The lines compared exactly, each as often as it occurs: a line held twice before and once now is
// removed once.
TListChanges ListChanges(const QStringList& before, const QStringList& now);
// The lines without the removed lines they hold (one occurrence each) and with the added lines they
// lack, appended in order.
QStringList WithChanges(QStringList lines, const TListChanges& changes);

} // namespace velmo
