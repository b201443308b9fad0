// The occurrences of a series through libical's recurrence iterator.
#include "agenda/recurrence_expansion.h"

#include "agenda/ical_component.h"
#include "agenda/icalendar_recurrence.h"
#include "agenda/recurrence_set.h"
#include "agenda/wall_clock.h"

#include <libical/ical.h>

#include <algorithm>
#include <utility>

namespace velmo {
namespace {

// A request this far from what is already known starts afresh instead of filling the gap.
constexpr qint64 LongestGap = 31 * MSecsPerDay;
// Wall-clock times and UTC are less than a day apart in every time zone.
constexpr qint64 ZoneMargin = MSecsPerDay;
// The dates of kept lines held at most (a few searches' worth): past that they are searched afresh.
constexpr std::size_t MaxKeptDates = 4 * MaxWalkedDates;

// The days of a weekly recurrence, Qt's numbers in increasing order: the start's own day when
// none is given.
QList<int> WeekDays(const TRecurrence& recurrence, const QDate& start)
{
    // Dropping duplicates and numbers outside 1 to 7 bounds the list at seven days. Its size is
    // also the number of dates per period that the constructor relies on, so Rule has to use this
    // same list.
    QList<int> days;
    for (int day : recurrence.WeekDays)
        if (day >= Qt::Monday && day <= Qt::Sunday && !days.contains(day))
            days.append(day);
    if (days.isEmpty())
        days.append(start.dayOfWeek());
    std::sort(days.begin(), days.end());
    return days;
}

// The rule of a recurrence that began on `start`, with `count` dates when it has a count, on the
// wall-clock times the expansion runs on: its last day ends at 23:59:59 of the clocks. The days it
// falls on are all given, so that the iterator may begin at a later date than the start.
icalrecurrencetype Rule(const TRecurrence& recurrence, const QDate& start, int count)
{
    if (recurrence.Kind == TRecurrenceKind::None) { // the start alone
        TRecurrence once;
        once.Kind = TRecurrenceKind::Daily;
        once.End = TRecurrenceEnd::AfterCount;
        once.Count = 1;
        return ICalRule(once, start, icaltime_null_time());
    }
    TRecurrence counted = recurrence;
    counted.Count = count;
    if (recurrence.Kind == TRecurrenceKind::Weekly)
        counted.WeekDays = WeekDays(recurrence, start);
    const icaltimetype until = recurrence.Until.isValid() ? FloatingTime(WallMSecs(recurrence.Until, QTime(23, 59, 59)))
                                                          : icaltime_null_time();
    icalrecurrencetype rule = ICalRule(counted, start, until);
    if (recurrence.MonthDay != TMonthDay::StartDay)
        return rule;
    if (recurrence.Kind == TRecurrenceKind::Monthly || recurrence.Kind == TRecurrenceKind::Yearly)
        rule.by_month_day[0] = short(start.day());
    if (recurrence.Kind == TRecurrenceKind::Yearly)
        rule.by_month[0] = short(start.month());
    return rule;
}

} // namespace

void TSeriesExpansion::TIteratorFree::operator()(icalrecur_iterator_impl* iterator) const
{
    icalrecur_iterator_free(iterator);
}

TSeriesExpansion::TSeriesExpansion(const TAppointment& series)
    : start_(series.Start),
      end_(series.End.isValid() ? series.End : series.Start),
      zone_(series.Start.timeZone()),
      recurrence_(series.Recurrence),
      first_(WallMSecs(start_, zone_)),
      length_(std::max<qint64>(0, WallMSecs(end_, zone_) - first_)),
      milliseconds_(int((first_ % 1000 + 1000) % 1000)),
      counted_(series.Recurrence.End == TRecurrenceEnd::AfterCount),
      allDay_(series.AllDay)
{
    if (!series.Recurrence.KeptLines.isEmpty()) {
        set_ = std::make_unique<TRecurrenceSet>(series.Recurrence.KeptLines, start_, series.AllDay);
        movable_ = true;
        return;
    }
    const qint64 interval = std::clamp(series.Recurrence.Interval, 1, MaxRuleInterval);
    if (series.Recurrence.Kind == TRecurrenceKind::Daily) {
        period_ = interval * MSecsPerDay;
        perPeriod_ = 1;
    } else if (series.Recurrence.Kind == TRecurrenceKind::Weekly) {
        period_ = interval * 7 * MSecsPerDay;
        perPeriod_ = int(WeekDays(series.Recurrence, start_.date()).size());
    }
    movable_ = period_ > 0 || (!counted_ && series.Recurrence.Kind != TRecurrenceKind::None);
    const TIterator probe(icalrecur_iterator_new(Rule(recurrence_, WallDate(first_), std::max(recurrence_.Count, 1)),
                                                 FloatingTime(first_)));
    if (probe) {
        const icaltimetype date = icalrecur_iterator_next(probe.get());
        startAlone_ = icaltime_is_null_time(date) || WallMSecsOf(date) + milliseconds_ != first_;
    }
}

TSeriesExpansion::~TSeriesExpansion() = default;

bool TSeriesExpansion::IsFor(const TAppointment& series) const
{
    const QDateTime& end = series.End.isValid() ? series.End : series.Start;
    return series.Start == start_ && end == end_ && series.Recurrence == recurrence_ && series.AllDay == allDay_ &&
           series.Start.timeZone() == zone_ && end.timeZone() == end_.timeZone();
}

qint64 TSeriesExpansion::Longest() const
{
    return std::max(length_, set_ ? set_->LongestPeriod() : 0);
}

std::span<const TSeriesOccurrence> TSeriesExpansion::Starting(qint64 from, qint64 to)
{
    if (to <= from)
        return {};
    // An RDATE may come before the start; no date of a rule does.
    Cover(set_ ? from - ZoneMargin : std::max(from - ZoneMargin, first_), to + ZoneMargin);
    const auto begin = std::lower_bound(dates_.begin(), dates_.end(), from,
                                        [](const TSeriesOccurrence& date, qint64 at) { return date.StartMSecs < at; });
    const auto end = std::lower_bound(begin, dates_.end(), to,
                                      [](const TSeriesOccurrence& date, qint64 at) { return date.StartMSecs < at; });
    return {begin, end};
}

TSeriesExpansion::TCursor TSeriesExpansion::CursorFrom(qint64 from) const
{
    TCursor cursor;
    qint64 start = first_;
    // A start that is no date of the rule is the first of its COUNT.
    int count = std::max(recurrence_.Count, 1) - (startAlone_ ? 1 : 0);
    // A daily or weekly rule gives the same dates again every period, perPeriod_ of them: it may
    // begin whole periods later, with as many dates fewer. (libical's own set_start refuses a
    // COUNT, and takes a millisecond on weeks with an interval.)
    if (period_ > 0 && from > first_) {
        const qint64 periods = (from - first_) / period_;
        if (counted_ && periods * perPeriod_ >= count)
            return cursor;
        start += periods * period_;
        count -= int(periods * perPeriod_);
    }
    const bool setStart = period_ == 0 && movable_ && from > first_;
    if (startAlone_ && start == first_ && !setStart)
        cursor.Start = first_;
    if (counted_ && count <= 0)
        return cursor;
    cursor.Rule.reset(icalrecur_iterator_new(Rule(recurrence_, WallDate(first_), count), FloatingTime(start)));
    if (cursor.Rule && setStart)
        icalrecur_iterator_set_start(cursor.Rule.get(), FloatingTime(from));
    return cursor;
}

std::optional<qint64> TSeriesExpansion::Next(TCursor& cursor) const
{
    if (const std::optional<qint64> start = std::exchange(cursor.Start, std::nullopt))
        return start;
    if (!cursor.Rule)
        return std::nullopt;
    const icaltimetype time = icalrecur_iterator_next(cursor.Rule.get());
    if (icaltime_is_null_time(time))
        return std::nullopt;
    return WallMSecsOf(time) + milliseconds_;
}

TSeriesOccurrence TSeriesExpansion::Occurrence(qint64 wall, std::optional<qint64> length) const
{
    const QDateTime start = WallClockTime(wall, zone_);
    const qint64 span = length.value_or(length_);
    QDateTime end = span > 0 ? WallClockTime(ShownMSecs(start) + span, zone_) : start;
    if (end_.timeZone() != zone_)
        end = end.toTimeZone(end_.timeZone());
    return {start.toMSecsSinceEpoch(), end.toMSecsSinceEpoch(), start, end};
}

void TSeriesExpansion::Cover(qint64 from, qint64 to)
{
    if (to <= from)
        return;
    if (set_)
        return CoverSet(from, to);
    if (!covered_ || (movable_ && (from > coveredTo_ + LongestGap || to < coveredFrom_ - LongestGap)))
        Restart(movable_ ? from : first_);
    if (from < coveredFrom_)
        ExtendBack(from);
    if (to > coveredTo_)
        ExtendForward(to);
}

void TSeriesExpansion::Restart(qint64 from)
{
    dates_.clear();
    forward_ = CursorFrom(from);
    pending_ = Next(forward_);
    while (pending_ && *pending_ < from)
        pending_ = Next(forward_);
    coveredFrom_ = coveredTo_ = from;
    covered_ = true;
}

void TSeriesExpansion::ExtendBack(qint64 from)
{
    TCursor cursor = CursorFrom(from);
    std::vector<TSeriesOccurrence> earlier;
    for (std::optional<qint64> date = Next(cursor); date && *date < coveredFrom_; date = Next(cursor))
        if (*date >= from)
            earlier.push_back(Occurrence(*date));
    dates_.insert(dates_.begin(), earlier.begin(), earlier.end());
    coveredFrom_ = from;
}

void TSeriesExpansion::ExtendForward(qint64 to)
{
    while (pending_ && *pending_ < to) {
        dates_.push_back(Occurrence(*pending_));
        pending_ = Next(forward_);
    }
    coveredTo_ = to;
}

void TSeriesExpansion::CoverSet(qint64 from, qint64 to)
{
    if (!covered_ || from > coveredTo_ + LongestGap || to < coveredFrom_ - LongestGap || dates_.size() > MaxKeptDates) {
        dates_ = SetOccurrences(from, to);
        coveredFrom_ = from;
        coveredTo_ = to;
        covered_ = true;
        return;
    }
    if (from < coveredFrom_) {
        const std::vector<TSeriesOccurrence> earlier = SetOccurrences(from, coveredFrom_);
        dates_.insert(dates_.begin(), earlier.begin(), earlier.end());
        coveredFrom_ = from;
    }
    if (to > coveredTo_) {
        const std::vector<TSeriesOccurrence> later = SetOccurrences(coveredTo_, to);
        dates_.insert(dates_.end(), later.begin(), later.end());
        coveredTo_ = to;
    }
}

std::vector<TSeriesOccurrence> TSeriesExpansion::SetOccurrences(qint64 from, qint64 to) const
{
    std::vector<TSeriesOccurrence> occurrences;
    for (const TSetDate& date : set_->DatesIn(from, to))
        occurrences.push_back(Occurrence(date.Wall, date.Length));
    return occurrences;
}

TExpansionCache& TExpansionCache::operator=(const TExpansionCache& other)
{
    // The entries are dropped, not copied: copied pointers would make two caches share expansions
    // that change as they are read. They are rebuilt on demand by For.
    if (this != &other)
        entries_.clear();
    return *this;
}

TSeriesExpansion& TExpansionCache::For(const TAppointment& series)
{
    // Each Uid has one entry, replaced when the appointment's times, zones or recurrence differ.
    // The reference holds until such a replacement or an assignment to the cache.
    std::shared_ptr<TSeriesExpansion>& entry = entries_[series.Uid];
    if (!entry || !entry->IsFor(series))
        entry = std::make_shared<TSeriesExpansion>(series);
    return *entry;
}

} // namespace velmo
