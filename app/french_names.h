#pragma once
// The French names of app/dates/calendar_names.h as the entries of the window's lists.
#include <QStringList>

namespace velmo {

QStringList GregorianMonthList(); // "Janvier" .. "Décembre"
QStringList HebrewMonthList();    // "Nissan" .. "Adar II"
QStringList DayNumberList();      // "01" .. "31"
QStringList WeekdayList();        // "dimanche" .. "samedi"

} // namespace velmo
