#pragma once
// The dates of a series whose recurrence lines are kept as the file gave them (kept_rule.h), as
// RFC 5545 makes its set: the start, every date of each RRULE and each RDATE, less the dates of
// the EXRULEs (its EXDATEs are the storage's). libical finds the dates of each rule on the
// wall-clock times of the start's zone (wall_clock.h).
//
// The start is always a date of the set, and counts as the first of each RRULE's COUNT even when
// the rule would not give it (libical's iterator leaves such a start out, recurring-ical-events
// adds it beside the COUNT). An UNTIL in UTC ends a rule at that instant of the start's zone; a
// date ends it at 00:00 of that day, or with that day for an all-day series.
//
// libical may take microseconds for every period of a rule's frequency that it looks through,
// whether the period holds a date or not (a rule of every second that never matches looks through
// every second up to its end). Each search of one rule looks through at most MaxScannedPeriods of
// them and gives at most MaxWalkedDates: a rule beyond either bound (every second for years) ends
// there, so that no file can freeze the window.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QTimeZone>
#include <libical/ical.h>
#include <optional>
#include <vector>

namespace velmo {

// A wall-clock time as a floating libical time, to the second, and back.
icaltimetype FloatingTime(qint64 wallMSecs);
qint64 WallMSecsOf(const icaltimetype& floating);

constexpr int MaxScannedPeriods = 20000;
constexpr int MaxWalkedDates = 50000;

// One date of the set: its wall-clock time, and for an RDATE's period its own length on the clocks.
struct TSetDate {
    qint64 Wall;
    std::optional<qint64> Length;
    bool operator==(const TSetDate&) const = default;
};

class TRecurrenceSet {
public:
    // lines: the RRULE, RDATE and EXRULE lines, unfolded; start: the series' start in its own zone.
    // A line libical cannot read gives no date.
    TRecurrenceSet(const QList<QByteArray>& lines, const QDateTime& start, bool allDay);
    ~TRecurrenceSet();
    TRecurrenceSet(const TRecurrenceSet&) = delete;
    TRecurrenceSet& operator=(const TRecurrenceSet&) = delete;

    // The dates with a wall-clock time in [from, to), in order, each once (an RDATE's length kept
    // when a rule gives its date too).
    std::vector<TSetDate> DatesIn(qint64 from, qint64 to) const;
    // The longest period of an RDATE on the clocks; 0 when none has one.
    qint64 LongestPeriod() const { return longestPeriod_; }

private:
    struct TRule;
    // The dates of one rule in [from, to).
    std::vector<qint64> RuleDatesIn(const TRule& rule, qint64 from, qint64 to) const;
    void AddRule(const QByteArray& value, bool exclusion);
    void AddDates(const QByteArray& line);
    std::optional<qint64> WallOf(const QByteArray& text, const QTimeZone& zone) const;

    QTimeZone zone_;
    qint64 first_;     // the start's wall-clock time
    int milliseconds_; // the start's milliseconds, below libical's whole seconds
    bool allDay_;
    std::vector<TRule> rules_;
    std::vector<TSetDate> dates_; // the RDATEs, in order
    qint64 longestPeriod_ = 0;
};

} // namespace velmo
