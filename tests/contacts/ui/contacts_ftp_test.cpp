// The online backup of the contacts tab against a real FTP server on the loopback: sending, the
// closing question, and the merge of the saved list at start.
#include "contacts/ui/contacts_fixture.h"
#include "support/ftp_test_servers.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QToolButton>

#include <sys/stat.h>

namespace velmo::testing {
namespace {

const QStringList LocalLines = {"Dupont;Paul;Amis;06 12 34 56 78;;;;;;;;;", "Martin;Paul;;;;;;;;;;;Local"};

class ContactsFtpTest : public ContactsFixture {
protected:
    void SetUp() override
    {
        ContactsFixture::SetUp();
        if (!server.Problem().empty())
            GTEST_SKIP() << server.Problem();
        WriteContacts(LocalLines);
        state.Settings->SetS("URL", server.HostPort());
        state.Settings->SetS("Login", server.Login());
        state.Settings->SetS("FTPCAFile", server.CaFile());
        backup.SetPassword(server.Password());
    }

    QByteArray LocalBytes() const
    {
        QFile file(ContactsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void WriteRemote(const QByteArray& bytes) const
    {
        QFile file(server.RootPath("contacts.dat"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The program's account never logs in in the clear: the server offers TLS.
    TPlainFtpServer server{{.OfferTls = true}};
};

TEST_F(ContactsFtpTest, TheButtonSendsBothFilesAndEndsDisabled)
{
    TContactsPage& p = Open();
    p.ButtonFTPSave->setEnabled(true);
    const QString caption = p.windowTitle();
    p.ButtonFTPSave->click();
    EXPECT_EQ(server.RootFile("contacts.dat"), LocalBytes());
    EXPECT_TRUE(server.RootFile("contacts.htm").contains("<TD>Dupont</TD>"));
    EXPECT_EQ(server.RootEntries(), (QStringList{"contacts.dat", "contacts.htm"}));
    EXPECT_FALSE(p.ButtonFTPSave->isEnabled());
    EXPECT_EQ(p.windowTitle(), caption);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
}

TEST_F(ContactsFtpTest, AFailedSendSaysWhyAndKeepsTheButtonEnabled)
{
    backup.SetPassword(QStringLiteral("faux"));
    TContactsPage& p = Open();
    const QByteArray before = LocalBytes();
    p.ButtonFTPSave->setEnabled(true);
    p.ButtonFTPSave->click();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("Envoi par FTP impossible\n\n")) << messages[0].toStdString();
    EXPECT_TRUE(p.ButtonFTPSave->isEnabled());
    EXPECT_EQ(LocalBytes(), before);
    EXPECT_TRUE(server.RootEntries().isEmpty());
}

TEST_F(ContactsFtpTest, AFailedSendNamesTheTemporaryFileItCouldNotDelete)
{
    // A folder in the way of the final name, on a server that deletes nothing in that folder.
    const TPlainFtpServer keeping({.UndeletableFolders = {QStringLiteral("garde")}, .OfferTls = true});
    if (!keeping.Problem().empty())
        GTEST_SKIP() << keeping.Problem();
    ASSERT_TRUE(QDir(keeping.Root()).mkpath(QStringLiteral("garde/contacts.dat/dedans")));
    state.Settings->SetS("URL", keeping.HostPort());
    state.Settings->SetS("FTPCAFile", keeping.CaFile());
    state.Settings->SetS("Folder", QStringLiteral("/garde"));
    TContactsPage& p = Open();
    p.ButtonFTPSave->setEnabled(true);
    p.ButtonFTPSave->click();
    EXPECT_EQ(messages, QStringList{"Envoi par FTP impossible\n\n"
                                    "Le serveur n'a pas pu remplacer le fichier par sa nouvelle version. "
                                    "Le fichier provisoire « /garde/contacts.dat.tmp » n'a pas pu être effacé du "
                                    "serveur."});
    EXPECT_TRUE(p.ButtonFTPSave->isEnabled());
}

TEST_F(ContactsFtpTest, TheClosingQuestionSendsOnYesAndStaysOnCancel)
{
    state.UseFTP = true;
    WriteRemote(LocalBytes());
    TContactsPage& p = Open();
    EXPECT_TRUE(p.FtpCloseQuery()); // nothing to send: no question
    p.ButtonFTPSave->setEnabled(true);
    answers = {IDCANCEL};
    EXPECT_FALSE(p.FtpCloseQuery());
    answers = {IDYES};
    QFile::remove(server.RootPath("contacts.dat"));
    EXPECT_TRUE(p.FtpCloseQuery());
    EXPECT_EQ(messages, (QStringList{"Sauvegarder la liste des contacts via FTP ?",
                                     "Sauvegarder la liste des contacts via FTP ?"}));
    EXPECT_EQ(server.RootFile("contacts.dat"), LocalBytes());
    EXPECT_FALSE(p.ButtonFTPSave->isEnabled());
}

TEST_F(ContactsFtpTest, WithoutTheOnlineBackupNothingIsFetchedNorSaved)
{
    WriteContacts({LocalLines[1], LocalLines[0]}); // not in order
    const QByteArray before = LocalBytes();
    WriteRemote("Autre;Liste;;;;;;;;;;;\r\n");
    Open();
    EXPECT_EQ(LocalBytes(), before);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ContactsFtpTest, AMissingRemoteListLeavesTheLocalFileAsItIs)
{
    state.UseFTP = true;
    WriteContacts({LocalLines[1], LocalLines[0]});
    const QByteArray before = LocalBytes();
    Open();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(
        "Le fichier distant est inaccessible ou vide. Les données locales seront utilisées"));
    EXPECT_EQ(LocalBytes(), before);
}

TEST_F(ContactsFtpTest, TheMergeAppliesTheMarksKeepsThePreviousFileAndLeavesTheChangesToSend)
{
    state.UseFTP = true;
    const QByteArray before = LocalBytes();
    WriteRemote("Dupont;Paul;Amis;06 12 34 56 78;;;;;;;;;\r\nMartin;Paul;;;;;;;;;;;Distant et plus long\r\n"
                "Bernard;Anne;;;;;;;;;;;\r\n");
    WhenMergeShown([](TFormMerge& form) { form.ButtonClose->click(); });
    TContactsPage& p = Open();
    // The longer remote version and the remote-only contact, sorted.
    EXPECT_EQ(StoredContacts(), (QStringList{"Bernard;Anne;;;;;;;;;;;", "Dupont;Paul;Amis;06 12 34 56 78;;;;;;;;;",
                                             "Martin;Paul;;;;;;;;;;;Distant et plus long"}));
    QFile previous(Folder() + "contacts.avant-fusion.bak");
    ASSERT_TRUE(previous.open(QIODevice::ReadOnly));
    EXPECT_EQ(previous.readAll(), before);
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(previous.fileName()).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0600u);
    EXPECT_EQ(GridColumn(0).first(), "Bernard");
    EXPECT_TRUE(p.ButtonFTPSave->isEnabled());
}

TEST_F(ContactsFtpTest, ARemoteListOverTheLocalLimitIsRefusedBeforeAnyMerge)
{
    state.UseFTP = true;
    const QByteArray before = LocalBytes();
    {
        QFile remote(server.RootPath("contacts.dat"));
        ASSERT_TRUE(remote.open(QIODevice::WriteOnly));
        ASSERT_TRUE(remote.resize(63124276)); // 60,2 Mo, sparse
    }
    WhenMergeShown([](TFormMerge& form) { form.close(); });
    Open();
    EXPECT_EQ(messages, QStringList{"Le fichier distant « contacts.dat » fait 60,2 Mo : Velmo ne lit pas de carnet "
                                    "d'adresses de plus de 16 Mo. Les données locales seront utilisées"});
    EXPECT_EQ(mergesShown, 0);
    EXPECT_EQ(LocalBytes(), before);
}

TEST_F(ContactsFtpTest, ClosingTheMergeWindowKeepsTheLocalList)
{
    state.UseFTP = true;
    const QByteArray before = LocalBytes();
    WriteRemote("Bernard;Anne;;;;;;;;;;;\r\n");
    WhenMergeShown([](TFormMerge& form) { form.close(); });
    Open();
    EXPECT_EQ(LocalBytes(), before);
    EXPECT_FALSE(QFile::exists(Folder() + "contacts.avant-fusion.bak"));
}

} // namespace
} // namespace velmo::testing
