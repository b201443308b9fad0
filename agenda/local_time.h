#pragma once
// Wall-clock times that a time zone skips. When the clocks go forward (02:00 becomes 03:00 in
// Europe/Paris on the last Sunday of March), the times of the gap do not exist in that zone and a
// QDateTime built from them is invalid; an appointment entered at such a time starts after the gap.
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QTimeZone>

namespace velmo {

struct TExistingTime {
    QDateTime Time; // in the zone; valid whenever the date and the time given are
    bool Moved = false; // the time given falls in a gap and Time is later by the gap's length
};

// The date and time in the zone, or, for a time the zone skips, the instant as the offset in force
// before the gap gives it, which the zone shows later by the gap's length (02:30 → 03:30). Times
// the zone repeats when the clocks go back are kept as Qt resolves them.
TExistingTime ExistingLocalTime(const QDate& date, const QTime& time, const QTimeZone& zone);

} // namespace velmo
