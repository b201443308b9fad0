// Wall-clock times moved out of the zone's gaps.
#include "agenda/local_time.h"

namespace velmo {

namespace {

// Farther than any offset from UTC, so that the transition of a gap containing the wall-clock time
// lies within this distance of that time read as UTC.
constexpr qint64 SearchSeconds = 15 * 3600;

} // namespace

TExistingTime ExistingLocalTime(const QDate& date, const QTime& time, const QTimeZone& zone)
{
    const QDateTime asGiven(date, time, zone);
    if (asGiven.isValid())
        return {asGiven, asGiven.date() != date || asGiven.time() != time};
    if (!date.isValid() || !time.isValid())
        return {};
    const QDateTime wall(date, time, QTimeZone::utc());
    const QTimeZone::OffsetDataList transitions =
        zone.transitions(wall.addSecs(-SearchSeconds), wall.addSecs(SearchSeconds));
    for (const QTimeZone::OffsetData& transition : transitions) {
        const int before = zone.offsetFromUtc(transition.atUtc.addSecs(-1));
        const QDateTime gapStart = transition.atUtc.addSecs(before);
        const QDateTime gapEnd = transition.atUtc.addSecs(transition.offsetFromUtc);
        if (gapStart <= wall && wall < gapEnd)
            return {wall.addSecs(-before).toTimeZone(zone), true};
    }
    return {};
}

} // namespace velmo
