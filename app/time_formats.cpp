#include "app/time_formats.h"

#include <cmath>

namespace velmo {

namespace {

const QDate DateZero(1899, 12, 30);

QString WithUtc(QString text, bool utc)
{
    if (utc)
        text += QStringLiteral(" UTC");
    return text;
}

} // namespace

QLocale FrenchLocale()
{
    return QLocale(QLocale::French, QLocale::France);
}

QDateTime ToQDateTime(TDateTime value)
{
    const qint64 ms = std::llround(value * MillisecondsPerDay);
    const qint64 days = ms >= 0 ? ms / MillisecondsPerDay : -((-ms + MillisecondsPerDay - 1) / MillisecondsPerDay);
    const qint64 timeMs = ms - days * MillisecondsPerDay;
    return QDateTime(DateZero.addDays(days), QTime::fromMSecsSinceStartOfDay(int(timeMs)), Qt::UTC);
}

TDateTime FromQDateTime(const QDateTime& value)
{
    const qint64 days = DateZero.daysTo(value.date());
    return double(days) + double(value.time().msecsSinceStartOfDay()) / MillisecondsPerDay;
}

QString FormatDayTime(TDateTime t, bool utc)
{
    return WithUtc(FrenchLocale().toString(ToQDateTime(t), QStringLiteral("dd MMM HH:mm")), utc);
}

QString FormatClockTime(TDateTime t, bool utc)
{
    return WithUtc(ToQDateTime(t).toString(QStringLiteral("HH:mm:ss")), utc);
}

QString chdateyeartime(TDateTime t, bool utc)
{
    return WithUtc(FrenchLocale().toString(ToQDateTime(t), QStringLiteral("dd MMM yyyy 'à' HH:mm")), utc);
}

} // namespace velmo
