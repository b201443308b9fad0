#include "app/location.h"

#include "app/time_formats.h"
#include "common/errors/error.h"
#include "common/unit_strings.h"

#include <QDateTime>
#include <QTimeZone>

#include <cstdlib>

namespace velmo {

namespace {

// Read as a real before taking the magnitude: the most negative integer has no positive form.
double Degrees(const QString& degrees, const QString& minutes, double limit, const QString& value)
{
    const double magnitude = std::abs(static_cast<double>(StrToInt(degrees))) + StrToInt(minutes) / 60.0;
    if (!(magnitude <= limit))
        throw EConvertError(TErrorCode::CityOutOfRange, {value.toStdString()});
    return degrees.startsWith(u'-') ? -magnitude : magnitude;
}

} // namespace

QString CityValue(const QStringList& cities, const QString& name)
{
    for (const QString& line : cities) {
        const qsizetype equals = line.indexOf(u'=');
        if (equals >= 0 && QStringView(line).left(equals).compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(equals + 1);
    }
    throw EConvertError(TErrorCode::UnknownCity, {name.toStdString()});
}

QStringList CityNames(const QStringList& cities)
{
    QStringList names;
    for (const QString& line : cities)
        names.append(line.section(u'=', 0, 0));
    return names;
}

TCityPosition ReadCityPosition(const QString& value)
{
    QStringList fields;
    SplitText(fields, value, QStringLiteral(";"));
    if (fields.size() < 4)
        throw EConvertError(TErrorCode::IncompleteCity, {value.toStdString()});
    TCityPosition position;
    position.Latitude = Degrees(fields[0], fields[1], 90, value);
    position.Longitude = Degrees(fields[2], fields[3], 180, value);
    position.LatitudeText = fields[0] + QStringLiteral("° ") + fields[1] + u'\'';
    position.LongitudeText = fields[2] + QStringLiteral("° ") + fields[3] + u'\'';
    return position;
}

int ComputeZoneBiasHours(int biasMinutes)
{
    return biasMinutes / 60;
}

int ComputeOffsetHours(bool checkUtc, bool dailing, int zoneBiasHours)
{
    return (checkUtc ? 0 : -zoneBiasHours) + (dailing ? 1 : 0);
}

int SystemZoneBiasMinutes()
{
    const QTimeZone zone = QTimeZone::systemTimeZone();
    return -zone.standardTimeOffset(QDateTime::currentDateTimeUtc()) / 60;
}

QString SystemDaylightTimeName()
{
    return QTimeZone::systemTimeZone().displayName(QTimeZone::DaylightTime, QTimeZone::LongName, FrenchLocale());
}

} // namespace velmo
