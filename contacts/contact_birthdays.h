#pragma once
// The birthdays of the address book: the "Anniversaire : 12 mai 1970" line of each contact's
// comments (the line a vCard import writes, or one typed), read once each time the book changes,
// for the celebrations of the day.
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace velmo {

struct TContactBirthday {
    QString Name; // "Jean Dupont": the first name and the name
    int Day = 0;
    int Month = 0;
    std::optional<int> Year;
    bool operator==(const TContactBirthday&) const = default;
};

// The birthdays of the stored lines of the book, in their order: for each contact with a name, the
// first birthday line of its comments (the one an export writes as BDAY), when it gives a day;
// one that gives none ("vers 1800") is no birthday.
QList<TContactBirthday> ContactBirthdays(const QStringList& storedLines);

} // namespace velmo
