// vCard files taken into the tab: the notice of what is written in Latin letters comes before the
// question that adds the contacts, and the birthdays of the book follow its lines.
#include "contacts/ui/contacts_fixture.h"

#include "common/file_bytes.h"

#include <QPushButton>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QToolButton>

namespace velmo::testing {
namespace {

class ContactsVCardTest : public ContactsFixture {
protected:
    void SetUp() override
    {
        ContactsFixture::SetUp();
        WriteContacts({"Martin;Paul;;;;;;;;;;;Anniversaire : 3 mars 1950"});
    }

    // Imports the cards through the tab's button, the file dialog answering with their file.
    void Import(TContactsPage& p, const QByteArray& cards)
    {
        chosenFile = Folder() + QStringLiteral("fiches.vcf");
        ReplaceFileBytes(chosenFile, cards);
        QTest::mouseClick(p.ButtonImportVCard, Qt::LeftButton);
    }

    const QByteArray OtherScripts =
        "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Nowak;Łukasz;;;\r\nBDAY:1988-02-29\r\nEND:VCARD\r\n"
        "BEGIN:VCARD\r\nVERSION:4.0\r\nN:安藤;ロイド;;;\r\nFN:安藤 ロイド\r\nEND:VCARD\r\n";
};

TEST_F(ContactsVCardTest, TheNamesWrittenInLatinLettersAreShownBeforeTheQuestion)
{
    TContactsPage& p = Open();
    QStringList storedWhileAsked;
    dialogs.WhileShown = [&] { storedWhileAsked += StoredContacts().join(u'|'); };
    answers = {IDYES};
    Import(p, OtherScripts);
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0],
              QStringLiteral("Le carnet d'adresses ne peut pas enregistrer certains caractères de ces fiches ; "
                             "ils seront écrits en lettres latines, ou omis quand ils n'en ont pas :\n\n"
                             "« Lukasz Nowak »\n"
                             "    Prénom : Łukasz → Lukasz\n"
                             "« roido an teng »\n"
                             "    Nom : 安藤 → an teng\n"
                             "    Prénom : ロイド → roido\n"
                             "    Commentaires : Nom affiché : 安藤 ロイド → Nom affiché : an teng roido"));
    EXPECT_EQ(messages[1], QStringLiteral("Ajouter 2 contacts au carnet d'adresses ?"));
    // Nothing was added while the user read the notice and the question.
    const QString before = QStringLiteral("Martin;Paul;;;;;;;;;;;Anniversaire : 3 mars 1950");
    EXPECT_EQ(storedWhileAsked, (QStringList{before, before}));
    EXPECT_EQ(StoredContacts(), (QStringList{"an teng;roido;;;;;;;;;;;Nom affiché : an teng roido", before,
                                             "Nowak;Lukasz;;;;;;;;;;;Anniversaire : 29 février 1988"}));
}

TEST_F(ContactsVCardTest, RefusedAfterTheNoticeNothingIsAdded)
{
    TContactsPage& p = Open();
    answers = {IDNO};
    Import(p, OtherScripts);
    EXPECT_EQ(messages.size(), 2);
    EXPECT_EQ(StoredContacts().size(), 1);
    EXPECT_EQ(p.Contacts()->Lines.size(), 1);
}

TEST_F(ContactsVCardTest, CardsTheBookHoldsAsTheyAreAreOnlyAsked)
{
    TContactsPage& p = Open();
    answers = {IDYES};
    Import(p, "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Roy;Léa;;;\r\nNOTE:Œuvre à 15 €\r\nEND:VCARD\r\n");
    EXPECT_EQ(messages, QStringList{QStringLiteral("Ajouter 1 contact au carnet d'adresses ?")});
    EXPECT_EQ(StoredContacts().size(), 2);
}

TEST_F(ContactsVCardTest, TheBirthdaysFollowTheLinesOfTheBook)
{
    page = std::make_unique<TContactsPage>(state, backup);
    TContactsPage& p = *page;
    QSignalSpy changed(&p, &TContactsPage::BirthdaysChanged);
    p.LoadContacts();
    p.LoadContactSettings();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(p.Birthdays(), (QList<TContactBirthday>{{QStringLiteral("Paul Martin"), 3, 3, 1950}}));

    Type(p.ESearch, QStringLiteral("mar")); // the lines stay as they are
    p.ESearch->clear();
    EXPECT_EQ(changed.count(), 1);

    answers = {IDYES};
    Import(p, OtherScripts);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(p.Birthdays(), (QList<TContactBirthday>{{QStringLiteral("Paul Martin"), 3, 3, 1950},
                                                      {QStringLiteral("Lukasz Nowak"), 29, 2, 1988}}));

    p.SelectGridRow(2); // the lines are sorted: "an teng", "Martin", "Nowak"
    p.GridClick();
    ASSERT_EQ(p.ENam->text(), QStringLiteral("Martin"));
    p.ECom->setPlainText(QStringLiteral("Anniversaire : 4 mars 1950"));
    QTest::mouseClick(p.ButtonSave, Qt::LeftButton);
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(p.Birthdays().value(0), (TContactBirthday{QStringLiteral("Paul Martin"), 4, 3, 1950}));

    answers = {IDYES};
    QTest::mouseClick(p.BDelete, Qt::LeftButton);
    EXPECT_EQ(changed.count(), 4);
    EXPECT_EQ(p.Birthdays(), (QList<TContactBirthday>{{QStringLiteral("Lukasz Nowak"), 29, 2, 1988}}));
}

} // namespace
} // namespace velmo::testing
