#pragma once
// Upcoming events and anniversaries for the day's text.
#include "astro/calendar.h"
#include "events/year_events.h"
#include <QString>
#include <QStringList>

namespace velmo {

// A resolved line "MMDD=Jean (1970) (FAMILLE)" becomes "MMDD=Jean (54 ans)" for a date in 2024
// ("Naissance" for age 0, "Pas encore né" before birth); any other line is returned unchanged.
QString CheckBirthday(const QString& line, TDateTime d);

// "5 prochains évènements:" followed by at most five events of the days d + 2 .. d + 365, each
// "ddd dd/mm text", matched by month and day against the list of that day's own year.
QStringList getNextEvents(const TYearEventsOf& yearEventsOf, TDateTime d);

} // namespace velmo
