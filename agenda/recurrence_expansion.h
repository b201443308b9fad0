#pragma once
// The occurrences of a series: its recurrence run by libical's iterator on the wall-clock times of
// the series' own time zone (wall_clock.h), each date made an instant, and all of it kept once
// found. libical takes microseconds for each date it gives, so an agenda's week costs its dates
// once and afterwards only a search. Recurrence lines kept as the file gave them are expanded
// exactly, as a set (recurrence_set.h), each range of dates searched afresh; the fields' rules go
// on from where they were, and a daily or weekly one starts at the period that is asked for.
#include "agenda/appointment.h"

#include <QHash>
#include <QString>
#include <memory>
#include <optional>
#include <span>
#include <vector>

struct icalrecur_iterator_impl;

namespace velmo {

class TRecurrenceSet;

// One date of a series' rule: its start (which is also its original start) and its end, which
// keeps the series' duration on the clocks of the start's zone (or the length of its RDATE's
// period).
struct TSeriesOccurrence {
    qint64 StartMSecs;
    qint64 EndMSecs;
    QDateTime Start;
    QDateTime End;
};

// Every date of one series' rule. Deleted occurrences and changed ones are the storage's business.
class TSeriesExpansion {
public:
    explicit TSeriesExpansion(const TAppointment& series);
    ~TSeriesExpansion();
    TSeriesExpansion(const TSeriesExpansion&) = delete;
    TSeriesExpansion& operator=(const TSeriesExpansion&) = delete;

    // Whether these are the dates of that series: the same start, end, time zones and recurrence.
    bool IsFor(const TAppointment& series) const;
    // The occurrences that start in [from, to) (milliseconds since 1970 UTC), in order; valid
    // until the next call.
    std::span<const TSeriesOccurrence> Starting(qint64 from, qint64 to);
    // The longest an occurrence lasts on the clocks.
    qint64 Longest() const;

private:
    struct TIteratorFree {
        void operator()(icalrecur_iterator_impl* iterator) const;
    };
    using TIterator = std::unique_ptr<icalrecur_iterator_impl, TIteratorFree>;
    // The dates of the fields' rule, and before them the start when the rule does not give it.
    struct TCursor {
        TIterator Rule;
        std::optional<qint64> Start;
    };

    // A cursor that gives every date at or after the wall-clock time `from` (and maybe a few
    // before it), or none when the series ended before.
    TCursor CursorFrom(qint64 from) const;
    std::optional<qint64> Next(TCursor& cursor) const;
    TSeriesOccurrence Occurrence(qint64 wall, std::optional<qint64> length = std::nullopt) const;
    // Makes sure that every date with a wall-clock time in [from, to) is in dates_.
    void Cover(qint64 from, qint64 to);
    void Restart(qint64 from);
    void ExtendBack(qint64 from);
    void ExtendForward(qint64 to);
    // The same for the dates of the kept lines.
    void CoverSet(qint64 from, qint64 to);
    std::vector<TSeriesOccurrence> SetOccurrences(qint64 from, qint64 to) const;

    QDateTime start_;
    QDateTime end_;
    QTimeZone zone_;
    TRecurrence recurrence_;
    qint64 first_;     // the start's wall-clock time
    qint64 length_;    // the duration on the clocks
    int milliseconds_; // the start's milliseconds, below libical's whole seconds
    bool counted_;
    bool allDay_;
    // Whether the start is no date of the fields' rule: it is then a date of its own, the first of
    // a COUNT (RFC 5545).
    bool startAlone_ = false;
    // The dates of the kept lines, when the series has them.
    std::unique_ptr<TRecurrenceSet> set_;
    // Daily and weekly rules repeat their dates every period_ on the clocks, perPeriod_ of them.
    qint64 period_ = 0;
    int perPeriod_ = 0;
    // Whether the dates can be found from anywhere: a monthly or yearly COUNT is found from the
    // first date on.
    bool movable_ = false;

    // Every date with a wall-clock time in [coveredFrom_, coveredTo_), when covered_.
    std::vector<TSeriesOccurrence> dates_;
    bool covered_ = false;
    qint64 coveredFrom_ = 0;
    qint64 coveredTo_ = 0;
    // The cursor that goes on after coveredTo_, and the first date it gave there.
    TCursor forward_;
    std::optional<qint64> pending_;
};

// The expansions of a storage's series, by Uid. A copy starts empty.
class TExpansionCache {
public:
    TExpansionCache() = default;
    TExpansionCache(const TExpansionCache&) {}
    TExpansionCache& operator=(const TExpansionCache& other);

    // The expansion of that series, made again when the one kept under its Uid is for another.
    TSeriesExpansion& For(const TAppointment& series);
    void Forget(const QString& uid) { entries_.remove(uid); }
    void Clear() { entries_.clear(); }

private:
    QHash<QString, std::shared_ptr<TSeriesExpansion>> entries_;
};

} // namespace velmo
