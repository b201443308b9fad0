// The contacts search: the plain search folds accents and case, the structured filter ("nom=dup
// et ville=paris") reads terms by column and compares by Windows-1252 upper case only.
#include "contacts/contact_columns.h"
#include "contacts/csv_table.h"
#include "contacts/filter.h"
#include "support/qstring_printer.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace velmo {
namespace {

TEST(FoldText, AccentsAndCaseFoldAsTheTableSays)
{
    const struct {
        QString text;
        QString folded;
    } cases[] = {
        {QStringLiteral("Hélène HÉLÈNE"), QStringLiteral("helene helene")},
        {QStringLiteral("àáâãäå ÀÁÂÃÄÅ çÇ ñÑ"), QStringLiteral("aaaaaa aaaaaa cc nn")},
        {QStringLiteral("ìíîï ÌÍÎÏ òóôõö ÒÓÔÕÖ ùúûü ÙÚÛÜ"), QStringLiteral("iiii iiii ooooo ooooo uuuu uuuu")},
        {QStringLiteral("ýÿÝ Ð æÆ"), QStringLiteral("yyy d aa")},
        // Outside the table: kept as they are.
        {QStringLiteral("ð ø Ø ß œ Œ Ÿ Š µ 0-9;[kiv_pv]"), QStringLiteral("ð ø Ø ß œ Œ Ÿ Š µ 0-9;[kiv_pv]")},
        {QStringLiteral("Ωμέγα 😀"), QStringLiteral("Ωμέγα 😀")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FoldText(c.text), c.folded);
}

TEST(FindNoCase, ComparesByWindows1252UpperCase)
{
    const struct {
        QString term;
        QString text;
        int position;
    } cases[] = {
        {QStringLiteral("dup"), QStringLiteral("Dupont"), 1},
        {QStringLiteral("DUP"), QStringLiteral("le dupont"), 4},
        {QStringLiteral("ont"), QStringLiteral("Dupont;Pont"), 4}, // the first occurrence
        {QStringLiteral("é"), QStringLiteral("HÉLÈNE"), 2},
        {QStringLiteral("e"), QStringLiteral("é"), 0},
        {QStringLiteral("ÿ"), QStringLiteral("Ÿ"), 1},
        {QStringLiteral("œuvre"), QStringLiteral("ŒUVRE"), 1},
        {QStringLiteral("š"), QStringLiteral("Š"), 1},
        {QStringLiteral("ž"), QStringLiteral("Ž"), 1},
        {QStringLiteral("µ"), QStringLiteral("Μ"), 0}, // its upper case is Greek, not Windows-1252
        {QStringLiteral("ß"), QStringLiteral("SS"), 0},
        {QStringLiteral("ab"), QStringLiteral("a"), 0},
        {QString(), QStringLiteral("abc"), 0},
        {QStringLiteral("x"), QString(), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindNoCase(c.term, c.text), c.position) << c.term.toStdString() << " in " << c.text.toStdString();
}

TEST(FindColumn, NumbersAndPartsOfLowerCasedNames)
{
    const QStringList names = ContactColumnNames();
    const struct {
        QString name;
        int column;
    } cases[] = {
        {QStringLiteral("nom"), ccName},          {QStringLiteral("NOM"), ccName},
        {QStringLiteral("pré"), ccFirstName},     {QStringLiteral("tél"), ccHomePhone},
        {QStringLiteral("code"), ccDoorCode},     {QStringLiteral("postal"), ccZip},
        {QStringLiteral("1"), ccFirstName},       {QStringLiteral("0"), ccName},
        {QStringLiteral("99"), 99},               {QString(), -1},
        {QStringLiteral("z"), -1},                {QStringLiteral("x"), ccFax},
        {QStringLiteral("nom "), -1},
        {QStringLiteral("-1"), -1},               {QStringLiteral("TÉL"), -1}, // É is not lower-cased
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindColumn(c.name, names), c.column) << c.name.toStdString();
}

TEST(Filter, TermsAreSplitAtLowerCaseEtAndReadByColumn)
{
    QList<int> columns = {7, 7};
    const TFilter filter(QStringLiteral("  Nom=DUP et z=1 et Ville=Paris Et Lyon et nom=B\r\n"), ContactColumnNames(),
                         columns);
    EXPECT_EQ(filter.Terms, (QStringList{"dup", "z=1", "paris et lyon", "b"}));
    EXPECT_EQ(filter.TermColumns, (QList<int>{ccName, -1, ccCity, ccName}));
    EXPECT_EQ(columns, (QList<int>{ccName, ccCity, ccName}));

    const TFilter none(QStringLiteral(" \t"), ContactColumnNames(), columns);
    EXPECT_TRUE(none.Terms.isEmpty());
    EXPECT_TRUE(columns.isEmpty());
    EXPECT_TRUE(none.Accepts(QStringLiteral("x"), {}));
}

class FilterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString file = dir.filePath(QStringLiteral("contacts.dat"));
        QFile data(file);
        ASSERT_TRUE(data.open(QIODevice::WriteOnly));
        data.write("Dupont;Paul;Amis;06 11 22 33 44;01 02 03 04 05;;;;;;;PARIS;\r\n"     // 0
                   "DUPUIS;Marie;Famille;;06 55 66 77 88;;;;;;;Lyon;\r\n"                 // 1
                   "D\xfcpont;H\xe9l\xe8ne;Amis;;;;;;;;;Paris 11e;\r\n"                   // 2
                   "H\xc9L\xc8NE;Anne;Voisins;;;;;;;;;Marseille;\r\n"                     // 3
                   "helene;Luc;amies;;;;;;;;;paris;\r\n"                                  // 4
                   "Lepau;Martine;Travail;;;;;;;;;Nantes;code z=1\r\n"                    // 5
                   "B\xe6le;Zo\xe9;;;;;;;;;;;Cadet Dupont\r\n"                            // 6
                   "Martin;Ami;Travail;;;;;;;;;Paris;\r\n");                              // 7
        data.close();
        table = std::make_unique<TCSVTable>(file, ContactColumnNames());
    }

    QList<int> Visible(const QString& search)
    {
        table->SetFilter(search);
        QList<int> rows;
        for (int visible = 0; visible < table->VisibleRowCount(); ++visible)
            rows.append(table->VisibleToRow(visible));
        return rows;
    }

    QTemporaryDir dir;
    std::unique_ptr<TCSVTable> table;
};

TEST_F(FilterTest, PlainSearchFoldsAccentsAndCaseOverTheWholeLine)
{
    const struct {
        QString search;
        QList<int> rows;
    } cases[] = {
        {QStringLiteral("helene"), {2, 3, 4}},
        {QStringLiteral("HÉLÈNE"), {2, 3, 4}},
        {QStringLiteral("ae"), {}}, // æ folds to a single a
        {QStringLiteral("bale"), {6}},
        {QStringLiteral("pau;mar"), {5}}, // across two fields
        {QStringLiteral("dupont"), {0, 2, 6}},
        {QStringLiteral("dupont "), {}}, // not trimmed
        {QStringLiteral("Dupont ET Paris"), {}}, // ET is no separator: searched as it is
        {QStringLiteral("06 55"), {1}},
        {QStringLiteral("zzz"), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Visible(c.search), c.rows) << c.search.toStdString();
}

TEST_F(FilterTest, StructuredFilterNeedsEveryTermWithoutFoldingAccents)
{
    const struct {
        QString search;
        QList<int> rows;
    } cases[] = {
        {QStringLiteral("nom=dup"), {0, 1}}, // not Düpont
        {QStringLiteral("ville=paris et type=ami"), {0, 2, 4}},
        {QStringLiteral("type=ami et ville=paris"), {0, 2, 4}},
        {QStringLiteral("1=paul"), {0}},
        {QStringLiteral("1=ami"), {7}},
        {QStringLiteral("tél=06"), {1}}, // the home telephone only, not the mobile
        {QStringLiteral("99=x"), {}},
        {QStringLiteral("nom="), {}},
        {QStringLiteral("z=1"), {5}}, // no column name holds z: searched in the whole line
        {QStringLiteral("x=1"), {}},  // x names the column "Fax", empty everywhere
        {QStringLiteral("nom =x"), {}},
        {QStringLiteral("dupont et paris"), {0}},
        {QStringLiteral("paris et dupont"), {0}},
        {QStringLiteral(" et dupont"), {6}}, // the leading et stays in the term
        {QStringLiteral("nom=helene"), {4}}, // accents not folded
        {QStringLiteral("nom=HÉLÈNE"), {3}},
        {QStringLiteral("nom=hélène"), {3}},
        {QStringLiteral("nom=d et nom=t"), {0, 2}},
        {QStringLiteral("commentaires=cadet"), {6}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Visible(c.search), c.rows) << c.search.toStdString();
}

} // namespace
} // namespace velmo
