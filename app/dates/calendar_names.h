#pragma once
// The French names of the months of both calendars and of the weekdays (UTF-8), written as the day
// panel shows them. The window and the command line take every name from here.
#include <array>
#include <string>
#include <string_view>

namespace velmo {

inline constexpr std::array<std::string_view, 12> GregorianMonthNames = {
    "Janvier", "Février", "Mars", "Avril", "Mai", "Juin", "Juillet", "Août", "Septembre", "Octobre", "Novembre",
    "Décembre"};

// Hebrew months 1 Nissan .. 12 Adar (Adar I in a leap year), 13 Adar II.
inline constexpr std::array<std::string_view, 13> HebrewMonthNames = {
    "Nissan", "Iyar", "Sivan", "Tamouz", "Av", "Eloul", "Tishri", "Cheshvan", "Kislev", "Tevet", "Shvat", "Adar",
    "Adar II"};

// By DayOfWeek: 1 dimanche .. 7 samedi.
inline constexpr std::array<std::string_view, 7> WeekdayNames = {"dimanche", "lundi",    "mardi", "mercredi",
                                                                 "jeudi",    "vendredi", "samedi"};

// The name with its first letter in lower case ("Février" gives "février"); every name above
// begins with an ASCII letter.
inline std::string LowerFirst(std::string_view name)
{
    std::string text(name);
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z')
        text[0] = static_cast<char>(text[0] - 'A' + 'a');
    return text;
}

} // namespace velmo
