// The birthdays of the address book, read from the "Anniversaire" line of each contact's comments.
#include "contacts/contact_birthdays.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

TEST(ContactBirthdays, EachNamedContactGivesTheDayOfItsBirthdayLine)
{
    const QStringList lines = {
        QStringLiteral("Dupont;Jean;;;;;;;;;;;Voisin[kiv_cr]Anniversaire : 12 mai 1970[kiv_cr]Fonction : Gérant"),
        QStringLiteral("Roy;Léa;;;;;;;;;;;anniversaire: 1er août"),
        QStringLiteral("Martin;;;;;;;;;;;;Anniversaire : 29/02/1988"),
        QStringLiteral(";Zoé;;;;;;;;;;;Anniversaire de mariage : 3 mai 2001[kiv_cr]Anniversaire : 3 mars"),
        QStringLiteral("Vieux;Jean;;;;;;;;;;;Anniversaire : vers 1800[kiv_cr]Anniversaire : 4 mai 1801"),
        QStringLiteral("Sans;Date;;;;;;;;;;;Pas d'anniversaire : 12 mai"),
        QStringLiteral(";;;;;;;;;;;;Anniversaire : 12 mai 1970"),
        QStringLiteral("Court;Paul"),
        QStringLiteral("Faure[kiv_pv] fils;Luc;;;;;;;;;;;Anniversaire : 31 décembre 2000"),
    };
    const QList<TContactBirthday> expected = {
        {QStringLiteral("Jean Dupont"), 12, 5, 1970},      {QStringLiteral("Léa Roy"), 1, 8, std::nullopt},
        {QStringLiteral("Martin"), 29, 2, 1988},           {QStringLiteral("Zoé"), 3, 3, std::nullopt},
        {QStringLiteral("Luc Faure; fils"), 31, 12, 2000},
    };
    EXPECT_EQ(ContactBirthdays(lines), expected);
}

} // namespace
} // namespace velmo
