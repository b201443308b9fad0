// The small rules of the contacts tab: telephone numbers, the French order of the list, the types,
// what a field may hold, and the map and mail links built from a contact.
#include "contacts/contact_columns.h"
#include "contacts/contact_rules.h"
#include "contacts/csv_table.h"
#include "support/qstring_printer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace velmo {
namespace {

TEST(ContactRules, FormatPhoneSplitsTenCharactersFromZeroInPairs)
{
    const struct {
        QString typed;
        QString shown;
    } cases[] = {
        {QStringLiteral("0612345678"), QStringLiteral("06 12 34 56 78")},
        {QStringLiteral("06 12 34 56 78"), QStringLiteral("06 12 34 56 78")},
        {QStringLiteral("0abcdefghi"), QStringLiteral("0a bc de fg hi")}, // not checked to be digits
        {QStringLiteral("123456789"), QStringLiteral("123456789")},
        {QStringLiteral("1234567890"), QStringLiteral("1234567890")},
        {QStringLiteral("061234567"), QStringLiteral("061234567")},
        {QStringLiteral("+33123456789"), QStringLiteral("+33123456789")},
        {QString(), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatPhone(c.typed), c.shown);
}

TEST(ContactRules, GridColumnsShareTheWidthLessAMargin)
{
    const struct {
        int grid;
        int column;
    } cases[] = {{530, 100}, {534, 100}, {535, 101}, {30, 0}, {10, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(GridColumnWidth(c.grid), c.column) << c.grid;
}

TEST(ContactRules, SortLinesInFrenchOrderIgnoringCase)
{
    QStringList lines = {
        QStringLiteral("Zoé;Anne"),    QStringLiteral("ève;paul"),   QStringLiteral("Émile;Luc"),
        QStringLiteral("eve;Paul"),    QStringLiteral("Eve;paul"),   QStringLiteral("abel;Jean"),
        QStringLiteral("Martin;Zoé"),  QStringLiteral("Martine;A"),  QStringLiteral("ÉTIENNE;B"),
        QStringLiteral("Martin;anne"), QStringLiteral("Œil;C"),      QStringLiteral("Oscar;D"),
        QStringLiteral("Eve;Léa"),
    };
    SortLines(lines);
    EXPECT_EQ(lines, (QStringList{
                         QStringLiteral("abel;Jean"),
                         QStringLiteral("Émile;Luc"),
                         QStringLiteral("ÉTIENNE;B"),
                         QStringLiteral("Eve;Léa"),
                         QStringLiteral("eve;Paul"), // equal but for case: kept in their order
                         QStringLiteral("Eve;paul"),
                         QStringLiteral("ève;paul"), // the accent after the plain letter
                         QStringLiteral("Martin;anne"), // by name, then first name
                         QStringLiteral("Martin;Zoé"),
                         QStringLiteral("Martine;A"),
                         QStringLiteral("Œil;C"),
                         QStringLiteral("Oscar;D"),
                         QStringLiteral("Zoé;Anne"),
                     }));

    QStringList none;
    SortLines(none);
    EXPECT_TRUE(none.isEmpty());
}

TEST(ContactRules, TypeListKeepsEachTypeOnceSorted)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("contacts.dat"));
    {
        QFile data(file);
        ASSERT_TRUE(data.open(QIODevice::WriteOnly));
        data.write("A;;Travail\r\nB;;famille\r\nC;;Amis\r\nD\r\nE;;\r\nF;;Famille\r\nG;;\xc9" "cole\r\nH;;amis\r\n"
                   "I;;Voisin[kiv_pv]s\r\n");
    }
    const TCSVTable table(file, ContactColumnNames());
    EXPECT_EQ(TypeList(table, ccType), (QStringList{QStringLiteral("Amis"), QStringLiteral("École"),
                                                     QStringLiteral("famille"), QStringLiteral("Travail"),
                                                     QStringLiteral("Voisin[kiv_pv]s")}));
}

TEST(ContactRules, DataLayoutWhenAnInnerFieldIsData)
{
    const struct {
        QString line;
        bool data;
    } cases[] = {
        {QStringLiteral("Banque;;Data;;;"), true},   {QStringLiteral("Banque;Data;"), true},
        {QStringLiteral("Data;Paul;Amis"), false},   {QStringLiteral("Banque;Paul;Data"), false},
        {QStringLiteral("Banque;;data;;"), false},   {QStringLiteral("Banque;;Database;;"), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HasDataLayout(c.line), c.data) << c.line.toStdString();
}

TEST(ContactRules, FieldEntryProblemNamesWhatCannotBeStored)
{
    const struct {
        QString typed;
        QString problem;
    } cases[] = {
        {QStringLiteral("Hélène Œuvre 12 € ; «x»\tŸ"), QString()},
        {QString(), QString()},
        {QStringLiteral("Rendez-vous ✓ noté"),
         QStringLiteral("Le caractère « ✓ » (U+2713) ne peut pas être enregistré dans le carnet d'adresses "
                        "(jeu de caractères Windows-1252).")},
        {QStringLiteral("Bonjour 😀"),
         QStringLiteral("Le caractère « 😀 » (U+1F600) ne peut pas être enregistré dans le carnet d'adresses "
                        "(jeu de caractères Windows-1252).")},
        {QStringLiteral("a[kiv_pv]b"),
         QStringLiteral("Le texte « [kiv_pv] » est réservé à l'enregistrement du carnet d'adresses : il ne peut "
                        "pas être saisi.")},
        {QStringLiteral("[kiv_cr]"),
         QStringLiteral("Le texte « [kiv_cr] » est réservé à l'enregistrement du carnet d'adresses : il ne peut "
                        "pas être saisi.")},
        {QStringLiteral("[kiv_xx] [KIV_PV]"), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FieldEntryProblem(c.typed), c.problem) << c.typed.toStdString();
}

TEST(ContactRules, MapAddressKeepsTheWholeAddressInItsQuery)
{
    const QUrl url = MapAddress(QStringLiteral("3 rue A & B #2 bis+1 ?x=y"), QStringLiteral("75011"));
    EXPECT_EQ(url.scheme(), "https");
    EXPECT_EQ(url.host(), "www.openstreetmap.org");
    EXPECT_FALSE(url.hasFragment());
    const QUrlQuery query(url);
    EXPECT_EQ(query.queryItems(QUrl::FullyDecoded).size(), 1);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("query"), QUrl::FullyDecoded),
              "3 rue A & B #2 bis+1 ?x=y, 75011, France");
    // Encoded so that a form decoder reads the same: no bare "&", "#", "+" or "=" in the value.
    EXPECT_EQ(QString::fromLatin1(url.toEncoded()), "https://www.openstreetmap.org/search?query=3%20rue%20A%20%26%20B%20%232%20bis%2B1%20"
                                                   "%3Fx%3Dy%2C%2075011%2C%20France");

    EXPECT_EQ(QUrlQuery(MapAddress(QString(), QStringLiteral(" 75011 ")))
                  .queryItemValue(QStringLiteral("query"), QUrl::FullyDecoded),
              "75011, France");
}

TEST(ContactRules, MailAddressOnlyForOneWholeAddress)
{
    const struct {
        QString typed;
        QString url; // empty: no address
    } cases[] = {
        {QStringLiteral("paul@exemple.fr"), QStringLiteral("mailto:paul@exemple.fr")},
        {QStringLiteral("  paul.durand@mail.exemple.fr \t"), QStringLiteral("mailto:paul.durand@mail.exemple.fr")},
        {QStringLiteral("hélène@exemple.fr"), QStringLiteral("mailto:hélène@exemple.fr")},
        {QString(), QString()},
        {QStringLiteral("paul"), QString()},
        {QStringLiteral("paul@"), QString()},
        {QStringLiteral("@exemple.fr"), QString()},
        {QStringLiteral("paul@exemple"), QString()},
        {QStringLiteral("paul@.fr"), QString()},
        {QStringLiteral("paul@exemple.fr."), QString()},
        {QStringLiteral("paul@exemple..fr"), QString()},
        {QStringLiteral("paul@@exemple.fr"), QString()},
        {QStringLiteral("a@b.fr, c@d.fr"), QString()},
        {QStringLiteral("a@b.fr;c@d.fr"), QString()},
        {QStringLiteral("a@b.fr?cc=x@y.fr"), QString()},
        {QStringLiteral("a@b.fr&body=x"), QString()},
        {QStringLiteral("a@b.fr#x"), QString()},
        {QStringLiteral("paul durand@exemple.fr"), QString()},
        {QStringLiteral("Paul <paul@exemple.fr>"), QString()},
        {QStringLiteral("a@b.fr\r\nc"), QString()},
    };
    for (const auto& c : cases) {
        const std::optional<QUrl> url = MailAddress(c.typed);
        EXPECT_EQ(url.has_value(), !c.url.isEmpty()) << c.typed.toStdString();
        EXPECT_EQ(url.value_or(QUrl()).toString(), c.url) << c.typed.toStdString();
    }
}

} // namespace
} // namespace velmo
