#pragma once
// The time servers of "servers.vlm" and the clock texts of the synchronisation.
#include <QString>
#include <QTime>
#include <optional>

namespace velmo {

// The host of a server line "Description (host)": everything after the first "(", without the
// line's last character (its closing parenthesis). None for a line without "(".
std::optional<QString> TimeServerHost(const QString& line);

// The local time of day as the synchronisation reports it, "14h 05m 09s.123".
QString ClockReading(const QTime& time);

// A measured clock offset in milliseconds, signed, "+12 ms" or "-1 234 ms".
QString OffsetReading(double offsetSeconds);

} // namespace velmo
