// The French lines that keep in the comments what a card holds beyond the columns: their labels
// and type words both ways, the parts of an address line, and the dates of a card.
#include "contacts/vcard_comment_lines.h"
#include "contacts/vcard_dates.h"
#include "contacts/vcard_types.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

TEST(VCardCommentLines, EachLineReadsBackAsWritten)
{
    // The values hold the characters that also structure a line: the URL has colons of its own,
    // the address has commas, and the telephone carries two words, one of them free text with
    // spaces. Reading must cut at the label's colon and leave the rest of the value whole.
    const TCardLine lines[] = {
        {TCardLineKind::DisplayName, {}, QStringLiteral("Dr Jean Dupont")},
        {TCardLineKind::Birthday, {}, QStringLiteral("12 mai 1970")},
        {TCardLineKind::Anniversary, {}, QStringLiteral("3 septembre")},
        {TCardLineKind::Phone,
         {QStringLiteral("mobile"), QStringLiteral("Maison de campagne")},
         QStringLiteral("06 12")},
        {TCardLineKind::Url, {}, QStringLiteral("https://exemple.fr:8080/a")},
        {TCardLineKind::Address, {QStringLiteral("travail")}, QStringLiteral("5 rue X, 75001 Paris, -, France")},
        {TCardLineKind::Related, {QStringLiteral("frère ou sœur")}, QStringLiteral("Paul")},
    };
    for (const TCardLine& line : lines) {
        const std::optional<TCardLine> read = ReadCommentLine(CommentLine(line));
        const std::string text = CommentLine(line).toStdString();
        // ASSERT stops the test before an empty optional is dereferenced below.
        ASSERT_TRUE(read) << text;
        EXPECT_EQ(read->Kind, line.Kind) << text;
        EXPECT_EQ(read->Words, line.Words) << text;
        EXPECT_EQ(read->Value, line.Value) << text;
    }
    // Each property takes one line of the comments, so a line break inside a value would start a
    // second, unlabelled line; it is written as a comma and a space instead.
    EXPECT_EQ(CommentLine({TCardLineKind::Title, {}, QStringLiteral("Gérant\r\nassocié")}),
              QStringLiteral("Fonction : Gérant, associé"));
    EXPECT_EQ(CommentLine({TCardLineKind::Email, {QStringLiteral("travail")}, QStringLiteral("a@b.fr")}),
              QStringLiteral("E-mail (travail) : a@b.fr"));
}

TEST(VCardCommentLines, ReadsLinesTypedByHandAndNoOtherText)
{
    // An empty Kind means that the text must not be taken for a labelled line.
    struct TCase {
        const char* Text;
        std::optional<TCardLineKind> Kind;
        const char* Value;
    };
    // Labels are matched without regard to case, accents or spacing around the colon, and the
    // value is trimmed but otherwise kept as typed ("1 aout"). The wedding anniversary must not be
    // read as a birthday although its label starts the same way. A known label with no value is
    // still recognised, while an unknown label, an unclosed parenthesis or the colon of a URL
    // gives nothing.
    const TCase cases[] = {
        {"anniversaire: 1 aout", TCardLineKind::Birthday, "1 aout"},
        {"  TÉL.  (domicile) :  01 02 ", TCardLineKind::Phone, "01 02"},
        {"Anniversaire de mariage : 3 mai", TCardLineKind::Anniversary, "3 mai"},
        {"Fonction :", TCardLineKind::Title, ""},
        {"Rappel : mardi", std::nullopt, ""},
        {"Sonner deux fois", std::nullopt, ""},
        {"Anniversaire (mal fermé : 3 mai", std::nullopt, ""},
        {"http://exemple.fr", std::nullopt, ""},
    };
    for (const TCase& c : cases) {
        const std::optional<TCardLine> line = ReadCommentLine(QString::fromUtf8(c.Text));
        EXPECT_EQ(line.has_value(), c.Kind.has_value()) << c.Text;
        // Both optionals are tested because the check above does not stop the test when they
        // disagree.
        if (line && c.Kind) {
            EXPECT_EQ(line->Kind, *c.Kind) << c.Text;
            EXPECT_EQ(line->Value, QString::fromUtf8(c.Value)) << c.Text;
        }
    }
}

TEST(VCardCommentLines, AnAddressLineGivesBackItsParts)
{
    // The address lists street, city, region, postcode and country, whereas the line puts the
    // postcode before the city and the region after them.
    struct TCase {
        TPostalAddress Address;
        const char* Line;
    };
    // An empty region or country is written "-", so the last three parts keep their places when
    // counted from the right and the street may hold commas: in "12, rue de la Paix, 75002 Paris,
    // -, France" what remains on the left is the street. The postcode may contain letters and a
    // space, as in "SW1A 2AA London", and either half of that part may stand alone.
    const TCase cases[] = {
        {{"5 rue X", "Paris", "Île-de-France", "75001", "France"}, "5 rue X, 75001 Paris, Île-de-France, France"},
        {{"12, rue de la Paix", "Paris", "", "75002", "France"}, "12, rue de la Paix, 75002 Paris, -, France"},
        {{"BP 12, Bât. C, 1 rue", "Arles", "", "13200", ""}, "BP 12, Bât. C, 1 rue, 13200 Arles, -, -"},
        {{"10 Downing Street", "London", "", "SW1A 2AA", "UK"}, "10 Downing Street, SW1A 2AA London, -, UK"},
        {{"", "", "", "", "France"}, "-, -, -, France"},
        {{"", "Paris", "", "", ""}, "-, Paris, -, -"},
        {{"", "", "", "75001", ""}, "-, 75001, -, -"},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(AddressLineValue(c.Address), QString::fromUtf8(c.Line));
        EXPECT_EQ(ReadAddressLineValue(QString::fromUtf8(c.Line)), c.Address) << c.Line;
    }
    // Typed by hand with fewer parts: read from the left.
    const TPostalAddress typed{"5 rue X", "Paris", "", "75001", ""};
    // The two absent parts come back empty, the same as when a line marks them with "-".
    EXPECT_EQ(ReadAddressLineValue(QStringLiteral("5 rue X, 75001 Paris")), typed);
}

TEST(VCardTypes, TypesAndLabelsBecomeFrenchWordsAndComeBack)
{
    // TypesBack and LabelBack are separate from the input because the way back is not an exact
    // inverse.
    struct TCase {
        QStringList Types;
        const char* Label;
        QStringList Words;
        QStringList TypesBack;
        const char* LabelBack;
    };
    // "voice", "pref" and "internet" give no word and are lost. A wrapped label that matches a
    // type comes back as that type ("Mobile" as "cell"), one with a French word but no type comes
    // back as the wrapped label ("Mother"), and an unknown one loses its wrapping and returns as
    // plain text.
    const TCase cases[] = {
        {{"home", "voice", "pref"}, "", {"domicile"}, {"home"}, ""},
        {{"work", "fax"}, "", {"travail", "fax"}, {"work", "fax"}, ""},
        {{"internet"}, "_$!<Other>!$_", {"autre"}, {"other"}, ""},
        {{}, "_$!<Mobile>!$_", {"mobile"}, {"cell"}, ""},
        {{}, "_$!<HomeFAX>!$_", {"domicile", "fax"}, {"home", "fax"}, ""},
        {{}, "_$!<Mother>!$_", {"mère"}, {}, "_$!<Mother>!$_"},
        {{}, "_$!<Spouse>!$_", {"conjoint"}, {"spouse"}, ""},
        {{"cell"}, "Maison de campagne", {"mobile", "Maison de campagne"}, {"cell"}, "Maison de campagne"},
        {{"x-custom"}, "", {"x-custom"}, {"x-custom"}, ""},
        {{"home"}, "_$!<Unknown>!$_", {"domicile", "Unknown"}, {"home"}, "Unknown"},
    };
    for (const TCase& c : cases) {
        const QStringList words = FrenchTypeWords(c.Types, QString::fromUtf8(c.Label));
        EXPECT_EQ(words, c.Words) << c.Label;
        // Only the words are passed on, as they are all that a comment line keeps of the types and
        // the label.
        const TVCardTypes back = VCardTypesOf(words);
        EXPECT_EQ(back.Types, c.TypesBack) << c.Label;
        EXPECT_EQ(back.Label, QString::fromUtf8(c.LabelBack)) << c.Label;
    }
}

TEST(VCardDates, ReadsTheFormsOfVCardDates)
{
    // YearStandsForNone is a year that the card uses to say that the year is unknown; with 1604
    // given, 1604-04-07 reads as 7 April without a year.
    struct TCase {
        const char* Value;
        std::optional<int> YearStandsForNone;
        std::optional<TCardDate> Date;
    };
    // Dates are day, month, year. The year 0000 means no year without being announced. 29 February
    // is accepted without a year but refused for 2023, which is no leap year, and a value that
    // lacks the day or leaves its order unclear is refused rather than guessed.
    const TCase cases[] = {
        {"19700512", std::nullopt, TCardDate{12, 5, 1970}},
        {"1970-05-12", std::nullopt, TCardDate{12, 5, 1970}},
        {"1970-05-12T00:00:00Z", std::nullopt, TCardDate{12, 5, 1970}},
        {"--0512", std::nullopt, TCardDate{12, 5, std::nullopt}},
        {"--05-12", std::nullopt, TCardDate{12, 5, std::nullopt}},
        {"--0229", std::nullopt, TCardDate{29, 2, std::nullopt}},
        {"1604-04-07", 1604, TCardDate{7, 4, std::nullopt}},
        {"0000-04-07", std::nullopt, TCardDate{7, 4, std::nullopt}},
        {"1970-02-30", std::nullopt, std::nullopt},
        {"2023-02-29", std::nullopt, std::nullopt},
        {"02-10", std::nullopt, std::nullopt},
        {"1985-04", std::nullopt, std::nullopt},
        {"foo", std::nullopt, std::nullopt},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(ReadVCardDate(QString::fromUtf8(c.Value), c.YearStandsForNone), c.Date) << c.Value;
    EXPECT_EQ(VCardDate({12, 5, 1970}), QStringLiteral("19700512"));
    // The year is padded to four digits, so 33 becomes 0033 and the value keeps its eight digits.
    EXPECT_EQ(VCardDate({7, 4, 33}), QStringLiteral("00330407"));
    EXPECT_EQ(VCardDate({1, 8, std::nullopt}), QStringLiteral("--0801"));
}

TEST(VCardDates, WritesAndReadsTheFrenchDate)
{
    EXPECT_EQ(FrenchDate({12, 5, 1970}), QStringLiteral("12 mai 1970"));
    // The first of the month takes "1er"; other days are bare numbers, and a date without a year
    // ends after the month.
    EXPECT_EQ(FrenchDate({1, 8, std::nullopt}), QStringLiteral("1er août"));
    EXPECT_EQ(FrenchDate({3, 12, 33}), QStringLiteral("3 décembre 33"));
    struct TCase {
        const char* Text;
        std::optional<TCardDate> Date;
    };
    // Reading is looser than writing: accents, case, extra spaces and the numeric day/month form
    // are accepted. A date that does not exist, the year 0, a month outside the calendar, a
    // missing day or free text gives no date, so a caller can keep the text as it stands.
    const TCase cases[] = {
        {"12 mai 1970", TCardDate{12, 5, 1970}},
        {"1er août", TCardDate{1, 8, std::nullopt}},
        {"1 aout", TCardDate{1, 8, std::nullopt}},
        {" 3  Décembre  33 ", TCardDate{3, 12, 33}},
        {"12 FEVRIER 1970", TCardDate{12, 2, 1970}},
        {"29 février", TCardDate{29, 2, std::nullopt}},
        {"12/05/1970", TCardDate{12, 5, 1970}},
        {"12/05", TCardDate{12, 5, std::nullopt}},
        {"29 février 2023", std::nullopt},
        {"31 avril", std::nullopt},
        {"12 mai 0", std::nullopt},
        {"12 floréal", std::nullopt},
        {"mai 1970", std::nullopt},
        {"13/13/1970", std::nullopt},
        {"vers 1800", std::nullopt},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(ReadFrenchDate(QString::fromUtf8(c.Text)), c.Date) << c.Text;
}

} // namespace
} // namespace velmo
