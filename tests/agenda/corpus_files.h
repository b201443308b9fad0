#pragma once
// The agenda's corpus (data/corpus/): calendars written by other programs, each X.ics with the
// occurrences a second reader finds in it (X.expected, written by tools/corpus_expected.py), and
// the cases that wait for a change of the agenda (KNOWN_GAPS.md).
#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

namespace velmo::testing {

// The base names of the corpus' calendars ("khal_event_rrule_recuid"), sorted.
QStringList CorpusCalendars();
QByteArray CorpusCalendarText(const QString& name);

// What X.expected holds: the window, instants in UTC, and one line per occurrence that overlaps
// it, sorted: UID, start, end and summary, separated by tabs.
struct TExpectedOccurrences {
    QDateTime From;
    QDateTime To;
    QStringList Lines;
};
// An empty window when the file is missing or its first line is not a window.
TExpectedOccurrences CorpusExpected(const QString& name);

// A case of one calendar that differs until another change lands: its line of KNOWN_GAPS.md,
// "- `file.ics` case (area): what differs".
struct TKnownGap {
    QString Area;
    QString Reason;
};
// By "file.ics case"; lines of any other form are left out.
QHash<QString, TKnownGap> CorpusKnownGaps();

// The text of an occurrence line's field, as the generator writes it: backslashes, tabs and line
// ends escaped.
QString OccurrenceField(const QString& text);

} // namespace velmo::testing
