// The dates of a series' kept recurrence lines, through libical's rule iterator.
#include "agenda/recurrence_set.h"

#include "agenda/icalendar_parts.h"
#include "agenda/icalendar_recurrence.h"
#include "agenda/icalendar_zones.h"
#include "agenda/kept_rule.h"
#include "agenda/wall_clock.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace velmo {

namespace {

// Past the years a file holds, and within what every sum of wall-clock times here holds.
const qint64 EndOfYears = WallMSecs(QDate(10000, 1, 1), QTime(0, 0));

struct TIteratorFree {
    void operator()(icalrecur_iterator* iterator) const { icalrecur_iterator_free(iterator); }
};
using TIterator = std::unique_ptr<icalrecur_iterator, TIteratorFree>;

qint64 Floor(qint64 value, qint64 step)
{
    return value >= 0 ? value / step * step : -((step - 1 - value) / step) * step;
}

// The period a frequency steps by, times the interval; 0 for months and years, which vary.
qint64 StepOf(const icalrecurrencetype& rule)
{
    const qint64 interval = std::max<short>(rule.interval, 1);
    switch (rule.freq) {
    case ICAL_SECONDLY_RECURRENCE:
        return interval * 1000;
    case ICAL_MINUTELY_RECURRENCE:
        return interval * 60000;
    case ICAL_HOURLY_RECURRENCE:
        return interval * 3600000;
    case ICAL_DAILY_RECURRENCE:
        return interval * MSecsPerDay;
    case ICAL_WEEKLY_RECURRENCE:
        return interval * 7 * MSecsPerDay;
    default:
        return 0;
    }
}

// How far a search looks through: MaxScannedPeriods of the rule's steps (at most the years a file
// holds).
qint64 ReachOf(const icalrecurrencetype& rule)
{
    const qint64 interval = std::max<short>(rule.interval, 1);
    const qint64 step = StepOf(rule) > 0                       ? StepOf(rule)
                        : rule.freq == ICAL_MONTHLY_RECURRENCE ? interval * 31 * MSecsPerDay
                                                               : interval * 366 * MSecsPerDay;
    return std::min<qint64>(step, EndOfYears / MaxScannedPeriods) * MaxScannedPeriods;
}

} // namespace

icaltimetype FloatingTime(qint64 wallMSecs)
{
    return FloatingICalTime(WallDate(wallMSecs), WallTimeOfDay(wallMSecs));
}

qint64 WallMSecsOf(const icaltimetype& floating)
{
    return WallMSecs(QDate(floating.year, floating.month, floating.day),
                     QTime(floating.hour, floating.minute, floating.second));
}

struct TRecurrenceSet::TRule {
    icalrecurrencetype Rule; // without its COUNT and UNTIL, which each search bounds itself
    QByteArray RScale;       // the text Rule.rscale points to
    int Count = 0;           // 0 for none
    std::optional<qint64> Until;
    qint64 Step = 0;
    qint64 Reach = 0;
    bool Exclusion = false;
    bool GivesStart = false; // whether the rule itself gives the start
};

TRecurrenceSet::TRecurrenceSet(const QList<QByteArray>& lines, const QDateTime& start, bool allDay)
    : zone_(start.timeZone()),
      first_(WallMSecs(start, zone_)),
      milliseconds_(int((first_ % 1000 + 1000) % 1000)),
      allDay_(allDay)
{
    for (const QByteArray& line : lines) {
        const QByteArray name = ContentLineName(line);
        if (name == "RRULE" || name == "EXRULE")
            AddRule(RuleLineValue(line), name == "EXRULE");
        else if (name == "RDATE")
            AddDates(line);
    }
    std::stable_sort(dates_.begin(), dates_.end(),
                     [](const TSetDate& a, const TSetDate& b) { return a.Wall < b.Wall; });
}

TRecurrenceSet::~TRecurrenceSet() = default;

void TRecurrenceSet::AddRule(const QByteArray& value, bool exclusion)
{
    icalrecurrencetype rule = icalrecurrencetype_from_string(value.constData());
    TRule kept;
    kept.RScale = QByteArray(rule.rscale);
    icalmemory_free_buffer(rule.rscale);
    if (rule.freq == ICAL_NO_RECURRENCE)
        return;
    kept.Rule = rule;
    kept.Rule.rscale = kept.RScale.isNull() ? nullptr : kept.RScale.data();
    kept.Rule.count = 0;
    kept.Rule.until = icaltime_null_time();
    kept.Count = std::max(rule.count, 0);
    kept.Step = StepOf(rule);
    kept.Reach = ReachOf(rule);
    kept.Exclusion = exclusion;
    const icaltimetype until = rule.until;
    const QDate date = DateOf(until);
    if (!icaltime_is_null_time(until) && date.isValid()) {
        if (allDay_)
            kept.Until = WallMSecs(UntilDate(until, zone_), QTime(23, 59, 59));
        else if (until.is_date)
            kept.Until = WallMSecs(date, QTime(0, 0));
        else if (icaltime_is_utc(until))
            kept.Until = WallMSecs(QDateTime(date, TimeOfDay(until), QTimeZone::utc()), zone_);
        else
            kept.Until = WallMSecs(date, TimeOfDay(until));
    }
    // Whether the rule gives the start: asked up to the start only, however rarely the rule matches.
    icalrecurrencetype once = kept.Rule;
    once.until = FloatingTime(first_);
    const TIterator iterator(icalrecur_iterator_new(once, FloatingTime(first_)));
    if (iterator) {
        const icaltimetype given = icalrecur_iterator_next(iterator.get());
        kept.GivesStart = !icaltime_is_null_time(given) && WallMSecsOf(given) + milliseconds_ == first_;
    }
    rules_.push_back(std::move(kept));
}

std::optional<qint64> TRecurrenceSet::WallOf(const QByteArray& text, const QTimeZone& zone) const
{
    const icaltimetype time = icaltime_from_string(text.trimmed().constData());
    const QDate date = DateOf(time);
    if (icaltime_is_null_time(time) || !date.isValid())
        return std::nullopt;
    qint64 wall = WallMSecs(date, TimeOfDay(time));
    if (!time.is_date && icaltime_is_utc(time))
        wall = WallMSecs(QDateTime(date, TimeOfDay(time), QTimeZone::utc()), zone_);
    else if (!time.is_date && zone != zone_)
        wall = WallMSecs(QDateTime(date, TimeOfDay(time), zone), zone_);
    // A date of an all-day series is its whole day; a date of a series with times, its midnight.
    return allDay_ ? Floor(wall, MSecsPerDay) : wall;
}

void TRecurrenceSet::AddDates(const QByteArray& line)
{
    const QByteArray tzid = LineParameter(line, "TZID");
    const QTimeZone named = tzid.isEmpty() ? QTimeZone() : QTimeZone(tzid);
    // A TZID that Qt does not know is the file's own name for a zone: that of its start, as a rule.
    const QTimeZone zone = named.isValid() ? named : zone_;
    for (const QByteArray& value : RuleLineValue(line).split(',')) {
        const qsizetype slash = value.indexOf('/');
        const std::optional<qint64> start = WallOf(slash < 0 ? value : value.first(slash), zone);
        if (!start)
            continue;
        TSetDate date{*start, std::nullopt};
        if (slash >= 0) {
            const QByteArray end = value.sliced(slash + 1).trimmed();
            if (end.startsWith('P') || end.startsWith("+P")) {
                const icaldurationtype duration = icaldurationtype_from_string(end.constData());
                if (!icaldurationtype_is_bad_duration(duration))
                    date.Length = icaldurationtype_as_int(duration) * 1000LL;
            } else if (const std::optional<qint64> until = WallOf(end, zone)) {
                date.Length = *until - *start;
            }
            if (date.Length && *date.Length < 0)
                date.Length.reset();
        }
        longestPeriod_ = std::max(longestPeriod_, date.Length.value_or(0));
        dates_.push_back(date);
    }
}

std::vector<qint64> TRecurrenceSet::RuleDatesIn(const TRule& rule, qint64 from, qint64 to) const
{
    std::vector<qint64> dates;
    // A rule without COUNT may be searched from near `from`: a rule of a fixed step from the start
    // of the step that holds it, on the start's own phase (libical's set_start loses the phase of
    // a step in hours, minutes or seconds), one of months or years from `from` itself but by weeks
    // of the year.
    qint64 begin = first_;
    bool fromWithin = false;
    if (rule.Count == 0 && from > first_) {
        if (rule.Step > 0)
            begin = first_ + (from - first_) / rule.Step * rule.Step;
        else
            // libical's set_start gives a BYWEEKNO rule dates it has not (a Tuesday 31 December
            // for the Mondays of week 1): such a rule, of few dates a year, is walked from its start.
            fromWithin = rule.Rule.by_week_no[0] == ICAL_RECURRENCE_ARRAY_MAX;
    }
    qint64 end = std::min({to, EndOfYears, (fromWithin ? from : begin) + rule.Reach});
    if (rule.Until)
        end = std::min(end, *rule.Until + milliseconds_ + 1);
    if (end <= std::max(from, begin))
        return dates;
    icalrecurrencetype bounded = rule.Rule;
    bounded.until = FloatingTime(Floor(end - 1 - milliseconds_, 1000));
    const TIterator iterator(icalrecur_iterator_new(bounded, FloatingTime(begin)));
    if (!iterator)
        return dates;
    if (fromWithin)
        icalrecur_iterator_set_start(iterator.get(), FloatingTime(from - milliseconds_));
    // The start counts as the first date of a COUNT, whether the rule gives it or not.
    int left = rule.Count == 0                     ? std::numeric_limits<int>::max()
               : rule.Exclusion || rule.GivesStart ? rule.Count
                                                   : rule.Count - 1;
    for (int walked = 0; left > 0 && walked < MaxWalkedDates; ++walked, --left) {
        const icaltimetype time = icalrecur_iterator_next(iterator.get());
        if (icaltime_is_null_time(time))
            break;
        const qint64 date = WallMSecsOf(time) + milliseconds_;
        if (date >= end)
            break;
        if (date >= from)
            dates.push_back(date);
    }
    return dates;
}

std::vector<TSetDate> TRecurrenceSet::DatesIn(qint64 from, qint64 to) const
{
    std::vector<TSetDate> found;
    if (to <= from)
        return found;
    if (first_ >= from && first_ < to)
        found.push_back({first_, std::nullopt});
    std::vector<qint64> excluded;
    for (const TRule& rule : rules_) {
        const std::vector<qint64> dates = RuleDatesIn(rule, from, to);
        if (rule.Exclusion)
            excluded.insert(excluded.end(), dates.begin(), dates.end());
        else
            for (qint64 date : dates)
                found.push_back({date, std::nullopt});
    }
    const auto byWall = [](const TSetDate& a, const TSetDate& b) { return a.Wall < b.Wall; };
    const auto firstDate = std::lower_bound(dates_.begin(), dates_.end(), TSetDate{from, std::nullopt}, byWall);
    const auto lastDate = std::lower_bound(firstDate, dates_.end(), TSetDate{to, std::nullopt}, byWall);
    found.insert(found.end(), firstDate, lastDate);
    std::stable_sort(found.begin(), found.end(), byWall);
    std::sort(excluded.begin(), excluded.end());

    std::vector<TSetDate> set;
    set.reserve(found.size());
    for (const TSetDate& date : found) {
        if (std::binary_search(excluded.begin(), excluded.end(), date.Wall))
            continue;
        if (!set.empty() && set.back().Wall == date.Wall) {
            if (!set.back().Length)
                set.back().Length = date.Length;
            continue;
        }
        set.push_back(date);
    }
    return set;
}

} // namespace velmo
