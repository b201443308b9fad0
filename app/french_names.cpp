#include "app/french_names.h"

#include "app/dates/calendar_names.h"

namespace velmo {

namespace {

template <std::size_t N>
QStringList ListOf(const std::array<std::string_view, N>& names)
{
    QStringList list;
    for (const std::string_view name : names)
        list << QString::fromUtf8(name.data(), qsizetype(name.size()));
    return list;
}

} // namespace

QStringList GregorianMonthList()
{
    return ListOf(GregorianMonthNames);
}

QStringList HebrewMonthList()
{
    return ListOf(HebrewMonthNames);
}

QStringList WeekdayList()
{
    return ListOf(WeekdayNames);
}

QStringList DayNumberList()
{
    QStringList days;
    for (int day = 1; day <= 31; ++day)
        days << QString::number(day).rightJustified(2, u'0');
    return days;
}

} // namespace velmo
