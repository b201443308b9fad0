// The network parts of the parameters tab: the clock set from a time server answering on the
// loopback, the password kept in the secret store, and the FTP connection test.
#include "app/ui/parameters_page.h"
#include "app/ui/shell_fixture.h"
#include "common/net/ftp_client.h"
#include "common/unit_strings.h"
#include "contacts/ui/contacts_page.h"
#include "support/ftp_test_servers.h"
#include "support/sntp_test_server.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace velmo::testing {
namespace {

class NetworkSettingsTest : public ShellFixture {
protected:
    TFormMain& StartWithTimeServer()
    {
        CopyData({"villes.vlm", "fetes.vlm"});
        WriteTextLines(Folder() + "servers.vlm", {"Serveur local (127.0.0.1)"});
        WriteSettings({"SNTPPort=" + QString::number(timeServer.Port())});
        return Start();
    }

    TTimeServer timeServer{2000};
};

TEST_F(NetworkSettingsTest, TheClockMovesByTheMeasuredOffsetAndTheMessageGivesBothTimes)
{
    TFormMain& w = StartWithTimeServer();
    messages.clear();
    w.Panel4->SyncTime->click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !messages.isEmpty(); }, 5000));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QRegularExpression(
        "^Ancienne heure: \\d\\dh \\d\\dm \\d\\ds\\.\\d{3}\r\nNouvelle heure: \\d\\dh \\d\\dm \\d\\ds\\.\\d{3}$")))
        << messages[0].toStdString();
    ASSERT_EQ(clockRequests.OffsetsMicroseconds.size(), 1);
    EXPECT_NEAR(clockRequests.OffsetsMicroseconds[0], 2'000'000, 50'000);
    EXPECT_TRUE(w.Panel4->SyncTime->isEnabled());
}

TEST_F(NetworkSettingsTest, EachOutcomeOfTheClockHasItsOwnMessage)
{
    const struct {
        TClockResult answer;
        QString message;
    } cases[] = {
        {{TClockOutcome::AutomaticSync, {}}, "Le système synchronise déjà l'heure de l'ordinateur automatiquement"},
        {{TClockOutcome::Failed, "autorisation refusée"}, "L'heure n'a pas pu être modifiée : autorisation refusée"},
    };
    TFormMain& w = StartWithTimeServer();
    for (const auto& c : cases) {
        messages.clear();
        clockRequests.Answer = c.answer;
        w.Panel4->SyncTime->click();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !messages.isEmpty(); }, 5000));
    ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].startsWith(c.message)) << messages[0].toStdString();
        EXPECT_FALSE(messages[0].contains("Nouvelle heure"));
    }
}

TEST_F(NetworkSettingsTest, ARejectedOrMissingReplyNeverMovesTheClock)
{
    TFormMain& w = StartWithTimeServer();
    timeServer.Stratum = 0;
    messages.clear();
    w.Panel4->SyncTime->click();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("Réponse du serveur refusée")) << messages[0].toStdString();
    timeServer.Silent = true;
    messages.clear();
    w.Panel4->SyncTime->click();
    EXPECT_EQ(messages, QStringList{"Impossible d'accéder au serveur"});
    EXPECT_TRUE(clockRequests.OffsetsMicroseconds.isEmpty());
}

TEST_F(NetworkSettingsTest, AnEntryWithoutHostDoesNothing)
{
    CopyData({"villes.vlm", "fetes.vlm"});
    WriteTextLines(Folder() + "servers.vlm", {"Aucun serveur"});
    TFormMain& w = Start();
    messages.clear();
    w.Panel4->SyncTime->click();
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(clockRequests.OffsetsMicroseconds.isEmpty());
}

TEST_F(NetworkSettingsTest, ThePasswordGoesToTheStoreWhenEditingEndsNeverToTheFile)
{
    CopyAllData();
    TFormMain& w = Start();
    QLineEdit* password = w.Panel4->Password;
    password->setText("s3cret");
    EXPECT_TRUE(secretStore.Secrets.empty()); // not at every key
    emit password->editingFinished();
    EXPECT_EQ(secretStore.Secrets["FTP"], "s3cret");
    EXPECT_EQ(w.State().FtpPassword, "s3cret");
    EXPECT_FALSE(SettingsLines().join('\n').contains("Password"));
}

TEST_F(NetworkSettingsTest, WithoutStoreThePasswordIsScrambledInTheFile)
{
    CopyAllData();
    secretStore.Answer = TSecretStatus::Unavailable;
    TFormMain& w = Start();
    w.Panel4->Password->setText("s3cret");
    emit w.Panel4->Password->editingFinished();
    EXPECT_TRUE(SettingsLines().contains("Password=" + EncodePassword("s3cret")));
}

TEST_F(NetworkSettingsTest, ClosingWithChangesNotSentAsksAndCancelKeepsTheWindowOpen)
{
    CopyAllData();
    // Nothing listens there: the saved list cannot be fetched at start.
    WriteSettings({"URL=127.0.0.1:1", "Login=moi", "UseFTP=True", "CloseToTray=False"});
    TFormMain& w = Start();
    w.Panel0->ButtonFTPSave->setEnabled(true);
    messages.clear();
    EXPECT_FALSE(w.close()); // the recorded box answers Cancel
    EXPECT_EQ(messages, QStringList{"Sauvegarder la liste des contacts via FTP ?"});
    EXPECT_TRUE(w.TimerTime->isActive());
    w.Panel4->UseFTP->setChecked(false);
    messages.clear();
    EXPECT_TRUE(w.close());
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(NetworkSettingsTest, TheConnectionTestReportsEachStep)
{
    TPlainFtpServer server;
    if (!server.Problem().empty())
        GTEST_SKIP() << server.Problem();
    CopyAllData();
    WriteSettings({"URL=" + server.HostPort(), "Login=" + server.Login()});
    TFormMain& w = Start();
    w.Panel4->Password->setText(server.Password());
    messages.clear();
    w.Panel4->ButtonTestFTP->click();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], ConnectionReportText({true, true, false, true, {}})) << messages[0].toStdString();
    w.Panel4->Password->setText("faux");
    messages.clear();
    w.Panel4->ButtonTestFTP->click();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_NE(messages[0], ConnectionReportText({true, true, false, true, {}}));
}

} // namespace
} // namespace velmo::testing
