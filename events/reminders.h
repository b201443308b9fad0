#pragma once
// Upcoming events and anniversaries for the day's text.
#include "astro/calendar.h"
#include "events/year_events.h"
#include <QString>
#include <QStringList>
#include <optional>

namespace velmo {

// A resolved line "MMDD=Jean (1970) (FAMILLE)" becomes "MMDD=Jean (54 ans)" for a date in 2024
// ("Naissance" for age 0, "Pas encore né" before birth); any other line is returned unchanged.
QString CheckBirthday(const QString& line, TDateTime d);

// A birthday of the address book as an event line: "0512=Anniversaire de Jean Dupont (1970)", whose
// age CheckBirthday shows, or "0512=Anniversaire de Jean Dupont" without a year. The name's own
// parentheses become brackets, so that the first one of the line is the year's.
QString BirthdayLine(const QString& name, int month, int day, std::optional<int> year);

// "5 prochains évènements:" followed by at most five events of the days d + 2 .. d + 365, each
// "ddd dd/mm text", matched by month and day against the list of that day's own year.
QStringList getNextEvents(const TYearEventsOf& yearEventsOf, TDateTime d);

} // namespace velmo
