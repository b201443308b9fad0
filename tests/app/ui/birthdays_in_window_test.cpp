// The birthdays of the address book among the celebrations of the day view: there from the start,
// and moved with the contact's birthday line when the contact is saved.
#include "app/ui/shell_fixture.h"

#include "contacts/ui/contacts_page.h"
#include "dayview/ui/day_panel.h"
#include "events/ui/celebrations_page.h"
#include "support/qstring_printer.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

namespace velmo::testing {
namespace {

class BirthdaysInWindowTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        CopyAllData();
        WriteFile(QStringLiteral("contacts.dat"),
                  {QStringLiteral("Dupont;Jean;;;;;;;;;;;Voisin[kiv_cr]Anniversaire : 12 mai 1970")});
    }

    QStringList YearList() const
    {
        QStringList lines;
        for (int i = 0; i < window->Panel2->memo_fetes->count(); ++i)
            lines << window->Panel2->memo_fetes->item(i)->text();
        return lines;
    }
    // The day's text from its first line up to "Demain", and after it.
    QString Today() const { return window->PanelVelmo->velmo->toPlainText().section(QStringLiteral("Demain"), 0, 0); }
    QString Tomorrow() const { return window->PanelVelmo->velmo->toPlainText().section(QStringLiteral("Demain"), 1); }
};

TEST_F(BirthdaysInWindowTest, TheBirthdaysOfTheBookAreCelebratedFromTheStart)
{
    TFormMain& w = Start();
    EXPECT_TRUE(YearList().contains(QStringLiteral("12/05 Anniversaire de Jean Dupont (54 ans)")))
        << YearList().join(u'\n').toStdString();
    w.ShowGregorianDate(EncodeCivilDate(2024, 5, 12));
    w.SetDate();
    EXPECT_TRUE(Today().contains(QStringLiteral("\nAnniversaire de Jean Dupont (54 ans)\n"))) << Today().toStdString();
}

TEST_F(BirthdaysInWindowTest, ASavedContactMovesItsBirthday)
{
    TFormMain& w = Start();
    w.ShowGregorianDate(EncodeCivilDate(2024, 5, 12));
    w.SetDate();
    ASSERT_EQ(w.Panel0->ENam->text(), QStringLiteral("Dupont"));
    w.Panel0->ECom->setPlainText(QStringLiteral("Voisin\nAnniversaire : 13 mai 1980"));
    QTest::mouseClick(w.Panel0->ButtonSave, Qt::LeftButton);
    EXPECT_FALSE(Today().contains(QStringLiteral("Anniversaire de Jean Dupont"))) << Today().toStdString();
    EXPECT_TRUE(Tomorrow().contains(QStringLiteral("\nAnniversaire de Jean Dupont (44 ans)\n")))
        << Tomorrow().toStdString();
    EXPECT_TRUE(YearList().contains(QStringLiteral("13/05 Anniversaire de Jean Dupont (44 ans)")));
    EXPECT_FALSE(YearList().contains(QStringLiteral("12/05 Anniversaire de Jean Dupont (54 ans)")));
}

} // namespace
} // namespace velmo::testing
