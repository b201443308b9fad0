#pragma once
// The occurrences of a series: its recurrence run by libical's iterator on the wall-clock times of
// the series' own time zone (wall_clock.h), each date made an instant, and all of it kept once
// found. libical takes microseconds for each date it gives, so an agenda's week costs its dates
// once and afterwards only a search.
#include "agenda/appointment.h"

#include <QHash>
#include <QString>
#include <memory>
#include <optional>
#include <span>
#include <vector>

struct icalrecur_iterator_impl;

namespace velmo {

// One date of a series' rule: its start (which is also its original start) and its end, which
// keeps the series' duration on the clocks of the start's zone.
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

private:
    struct TIteratorFree {
        void operator()(icalrecur_iterator_impl* iterator) const;
    };
    using TIterator = std::unique_ptr<icalrecur_iterator_impl, TIteratorFree>;

    // An iterator that gives every date at or after the wall-clock time `from` (and maybe a few
    // before it), or none when the series ended before.
    TIterator IteratorFrom(qint64 from) const;
    std::optional<qint64> Next(icalrecur_iterator_impl* iterator) const;
    TSeriesOccurrence Occurrence(qint64 wall) const;
    // Makes sure that every date with a wall-clock time in [from, to) is in dates_.
    void Cover(qint64 from, qint64 to);
    void Restart(qint64 from);
    void ExtendBack(qint64 from);
    void ExtendForward(qint64 to);

    QDateTime start_;
    QDateTime end_;
    QTimeZone zone_;
    TRecurrence recurrence_;
    qint64 first_;     // the start's wall-clock time
    qint64 length_;    // the duration on the clocks
    int milliseconds_; // the start's milliseconds, below libical's whole seconds
    bool counted_;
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
    // The iterator that goes on after coveredTo_, and the first date it gave there.
    TIterator forward_;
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
