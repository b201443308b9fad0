// The contacts page sent with the backup: its fixed head and foot, one row per stored contact
// whatever the search shows, the cells restored from their escapes and made safe for the page,
// and the file's bytes and mode.
#include "common/file_bytes.h"
#include "contacts/contact_columns.h"
#include "contacts/contacts_html.h"
#include "support/qstring_printer.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace velmo {
namespace {

constexpr int HeadLines = 10;
constexpr int CellsPerRow = ContactColumnCount - 1;
constexpr int LinesPerRow = CellsPerRow + 2;

class ContactsHtmlTest : public ::testing::Test {
protected:
    TCSVTable& Table(const QStringList& lines)
    {
        table = std::make_unique<TCSVTable>(dir.path() + QStringLiteral("/contacts.dat"), ContactColumnNames());
        table->Lines = lines;
        table->ApplyFilter();
        return *table;
    }

    // The cells of data row i (0 = first stored row) of the page.
    static QStringList Cells(const QStringList& page, int row)
    {
        return page.mid(HeadLines + (row + 1) * LinesPerRow + 1, CellsPerRow);
    }

    QTemporaryDir dir;
    std::unique_ptr<TCSVTable> table;
};

TEST_F(ContactsHtmlTest, AnEmptyTableGivesTheHeadTheHeaderRowAndTheFoot)
{
    const QStringList page = ContactsHtmlLines(Table({}));
    ASSERT_EQ(page.size(), HeadLines + LinesPerRow + 1);
    EXPECT_EQ(page[0], QStringLiteral("<HTML>"));
    EXPECT_EQ(page[3], QStringLiteral("<style type=\"text/css\">"));
    EXPECT_EQ(page[5], QStringLiteral("td {font-family: \"Trebuchet MS\"; text-align: center; font-size: 9pt; "
                                      "border: #000000; border-style: solid; border-top-width: 1px; "
                                      "border-right-width: 1px; border-bottom-width: 1px; border-left-width: 1px}"));
    EXPECT_EQ(page[9], QStringLiteral("<BODY><TABLE BORDER=\"0\" WIDTH=\"100%\" CELLPADDING=\"0\" CELLSPACING=\"1\" "
                                      "ALIGN=\"CENTER\">"));
    EXPECT_EQ(page[10], QStringLiteral("<TR BGCOLOR=\"#D6DEF5\">"));
    EXPECT_EQ(page[11], QStringLiteral("<TD><b>Nom</b></TD>"));
    EXPECT_EQ(page[11 + CellsPerRow - 1], QStringLiteral("<TD><b>Ville</b></TD>"));
    EXPECT_EQ(page[11 + CellsPerRow], QStringLiteral("</TR>"));
    EXPECT_EQ(page.back(), QStringLiteral("</TABLE></BODY></HTML>"));
    EXPECT_FALSE(page.join(u'\n').contains(QStringLiteral("Commentaires")));
}

TEST_F(ContactsHtmlTest, CellsShowTheFieldsRestoredAndEscaped)
{
    const QStringList page = ContactsHtmlLines(Table({
        "Dupont[kiv_pv] fils;Jean;;06 11;;;;a<b>&c@example.fr;\"Bis\" l'entrée;1 rue[kiv_cr]Bât. B;75011;PARIS;secret",
    }));
    const QStringList cells = Cells(page, 0);
    EXPECT_EQ(cells, (QStringList{
                         "<TD>Dupont; fils</TD>", "<TD>Jean</TD>", "<TD>&nbsp;</TD>", "<TD>06 11</TD>",
                         "<TD>&nbsp;</TD>", "<TD>&nbsp;</TD>", "<TD>&nbsp;</TD>", "<TD>a&lt;b&gt;&amp;c@example.fr</TD>",
                         "<TD>&quot;Bis&quot; l&#39;entrée</TD>", "<TD>1 rue<br>Bât. B</TD>", "<TD>75011</TD>",
                         "<TD>PARIS</TD>"}));
    EXPECT_FALSE(page.join(u'\n').contains(QStringLiteral("secret")));
}

TEST_F(ContactsHtmlTest, EveryStoredRowIsWrittenInStoredOrderWhateverTheSearch)
{
    TCSVTable& t = Table({"Dupont;Jean", "Martin;Paul", "Roy;Léa"});
    t.SetFilter(QStringLiteral("roy"));
    ASSERT_EQ(t.VisibleRowCount(), 1);
    const QStringList page = ContactsHtmlLines(t);
    ASSERT_EQ(page.size(), HeadLines + 4 * LinesPerRow + 1);
    const QStringList expected[] = {{"#D6DEF5", "<b>Nom</b>"}, {"#FFFFFF", "Dupont"}, {"#D6DEF5", "Martin"},
                                    {"#FFFFFF", "Roy"}};
    for (int row = 0; row < 4; ++row) {
        const int start = HeadLines + row * LinesPerRow;
        EXPECT_EQ(page[start], QStringLiteral("<TR BGCOLOR=\"%1\">").arg(expected[row][0])) << row;
        EXPECT_EQ(page[start + 1], QStringLiteral("<TD>%1</TD>").arg(expected[row][1])) << row;
    }
}

TEST_F(ContactsHtmlTest, TheFileIsWindows1252WithCrLfLineEnds)
{
    const QString path = dir.path() + QStringLiteral("/contacts.htm");
    CreateHTMLFile(Table({"Hélène;Zoé"}), path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("<HTML>\r\n<HEAD>\r\n"));
    EXPECT_TRUE(bytes.endsWith("</TR>\r\n</TABLE></BODY></HTML>\r\n"));
    EXPECT_TRUE(bytes.contains("<TD>H\xE9l\xE8ne</TD>\r\n<TD>Zo\xE9</TD>\r\n"));
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
}

TEST_F(ContactsHtmlTest, ThePageIsTheUsersAloneEvenWhenItReplacesAnotherOne)
{
    const QString path = dir.path() + QStringLiteral("/contacts.htm");
    struct stat status {};
    CreateHTMLFile(Table({"Dupont;Jean"}), path);
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0600u);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);
    CreateHTMLFile(Table({"Dupont;Jean"}), path);
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0600u);
}

TEST_F(ContactsHtmlTest, AFileThatCannotBeWrittenThrowsAndLeavesTheOldPage)
{
    const QString path = dir.path() + QStringLiteral("/contacts.htm");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("ancienne page");
    }
    EXPECT_THROW(CreateHTMLFile(Table({"Dupont;\u4E2D"}), path), EVelmoError);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("ancienne page"));
    EXPECT_THROW(CreateHTMLFile(Table({}), dir.path() + QStringLiteral("/contacts.dat/contacts.htm")), EVelmoError);
}

} // namespace
} // namespace velmo
