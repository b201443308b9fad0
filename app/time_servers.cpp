#include "app/time_servers.h"

#include "app/time_formats.h"

#include <cmath>

namespace velmo {

std::optional<QString> TimeServerHost(const QString& line)
{
    const qsizetype p = line.indexOf(QLatin1Char('('));
    if (p < 0)
        return std::nullopt;
    return line.mid(p + 1, std::max<qsizetype>(0, line.size() - p - 2));
}

QString ClockReading(const QTime& time)
{
    return time.toString(QStringLiteral("HH'h 'mm'm 'ss's.'zzz"));
}

QString OffsetReading(double offsetSeconds)
{
    const qint64 milliseconds = std::llround(offsetSeconds * 1000);
    return (milliseconds < 0 ? QStringLiteral("-") : QStringLiteral("+")) +
           FrenchLocale().toString(std::llabs(milliseconds)) + QStringLiteral(" ms");
}

} // namespace velmo
