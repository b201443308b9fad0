#pragma once
// Wall-clock times: what the clocks of a time zone show, as opposed to the instant. A series
// repeats its wall-clock time (a weekly 10:00 stays 10:00 when summer time begins), so its dates
// are computed on wall-clock times and only then turned into instants.
#include <QDateTime>
#include <QTimeZone>

namespace velmo {

constexpr qint64 MSecsPerDay = 86400000;

// A wall-clock time is counted in milliseconds from 1970-01-01 00:00 of the clocks, as if they
// showed UTC: plain integers on which adding a day is adding 86400000.
qint64 WallMSecs(const QDate& date, const QTime& time);
QDate WallDate(qint64 wallMSecs);
QTime WallTimeOfDay(qint64 wallMSecs);

// What the clocks of `zone` show at `instant`.
qint64 WallMSecs(const QDateTime& instant, const QTimeZone& zone);
// What the clocks of its own time zone show at `dateTime`.
qint64 ShownMSecs(const QDateTime& dateTime);

// The instant at which the clocks of `zone` show `wallMSecs`. A time the clocks skip when summer
// time begins is moved forward by the length of the skip (02:30 on a night when 02:00 becomes
// 03:00 gives 03:30); a time they show twice when it ends is its second showing, the one in winter
// time, as QDateTime itself takes it.
QDateTime WallClockTime(qint64 wallMSecs, const QTimeZone& zone);

} // namespace velmo
