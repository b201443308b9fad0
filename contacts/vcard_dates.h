#pragma once
// The dates of a card (birthday, wedding anniversary and other dates): as vCard values, and as the
// French text of the comments ("12 mai 1970", "1er mai"), the year being optional.
#include <QString>

#include <optional>

namespace velmo {

struct TCardDate {
    int Day = 0;             // 1..31
    int Month = 0;           // 1..12
    std::optional<int> Year; // 1..9999; none when the card gives no year
    bool operator==(const TCardDate&) const = default;
};

// "19700512", "1970-05-12" (a time after it, "T…", is left), "--0512", "--05-12"; the year is
// dropped when it is yearStandsForNone (the year some writers put in place of a missing one, given
// by their parameter) or 0. Nothing when the value is no day of a year that exists.
std::optional<TCardDate> ReadVCardDate(const QString& value, std::optional<int> yearStandsForNone = std::nullopt);
// "19700512", or "--0512" without a year.
QString VCardDate(const TCardDate& date);

// "12 mai 1970", "1er mai".
QString FrenchDate(const TCardDate& date);
// The French date as FrenchDate writes it, also typed by hand: any case, accents or not ("1 aout",
// "12 Février 1970"), or "12/05/1970" and "12/05". Nothing when the text is no day of a year that
// exists (29 February without a year is one).
std::optional<TCardDate> ReadFrenchDate(const QString& text);

} // namespace velmo
