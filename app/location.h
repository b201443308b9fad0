#pragma once
// The home city and the clock offset: the position read from a line of "villes.vlm", the zone
// bias of the system time zone and the hours added to universal time for display.
#include <QString>
#include <QStringList>

namespace velmo {

// A city value "deg;min;deg;min": latitude north positive, longitude west positive, in degrees,
// and the two fields as written in the file ("48° 51'").
struct TCityPosition {
    double Latitude = 0;
    double Longitude = 0;
    QString LatitudeText;
    QString LongitudeText;
};

// The value of the first line of the list whose name (text before the first "=") equals the name,
// compared without regard to case. Throws EConvertError when no line has that name.
QString CityValue(const QStringList& cities, const QString& name);
// The names of the lines, in order.
QStringList CityNames(const QStringList& cities);
// Reads a city value; the sign belongs to the degrees field ("-0;30" is 30' south). Throws
// EConvertError when fewer than four fields are given, a field is not an integer, or the position
// lies beyond a pole (latitude above 90°) or beyond the antimeridian (longitude above 180°).
TCityPosition ReadCityPosition(const QString& value);

// Bias in minutes (universal time = local standard time + bias) in whole hours, truncated to zero.
int ComputeZoneBiasHours(int biasMinutes);
// (0 in universal time, otherwise -zone bias) + 1 with summer time.
int ComputeOffsetHours(bool checkUtc, bool dailing, int zoneBiasHours);

// The system time zone: its standard bias in minutes and its daylight-time name.
int SystemZoneBiasMinutes();
QString SystemDaylightTimeName();

} // namespace velmo
