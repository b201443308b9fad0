// Wall-clock times and the instants they name.
#include "agenda/wall_clock.h"

#include "agenda/local_time.h"

namespace velmo {
namespace {

constexpr qint64 JulianDayOf1970 = 2440588;

qint64 WallDays(qint64 wallMSecs)
{
    return wallMSecs >= 0 ? wallMSecs / MSecsPerDay : -((MSecsPerDay - 1 - wallMSecs) / MSecsPerDay);
}

} // namespace

qint64 WallMSecs(const QDate& date, const QTime& time)
{
    return (date.toJulianDay() - JulianDayOf1970) * MSecsPerDay + time.msecsSinceStartOfDay();
}

QDate WallDate(qint64 wallMSecs)
{
    return QDate::fromJulianDay(JulianDayOf1970 + WallDays(wallMSecs));
}

QTime WallTimeOfDay(qint64 wallMSecs)
{
    return QTime::fromMSecsSinceStartOfDay(int(wallMSecs - WallDays(wallMSecs) * MSecsPerDay));
}

qint64 WallMSecs(const QDateTime& instant, const QTimeZone& zone)
{
    return instant.toMSecsSinceEpoch() + zone.offsetFromUtc(instant) * 1000LL;
}

qint64 ShownMSecs(const QDateTime& dateTime)
{
    return dateTime.toMSecsSinceEpoch() + dateTime.offsetFromUtc() * 1000LL;
}

QDateTime WallClockTime(qint64 wallMSecs, const QTimeZone& zone)
{
    return ExistingLocalTime(WallDate(wallMSecs), WallTimeOfDay(wallMSecs), zone).Time;
}

} // namespace velmo
