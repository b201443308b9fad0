// The network parts of the parameters tab: the clock set from a time server answering on the
// loopback, the password kept in the secret store, and the FTP connection test.
#include "app/parameters/parameters_fixture.h"
#include "common/net/ftp_client.h"
#include "common/unit_strings.h"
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

class NetworkSettingsTest : public ParametersFixture {
protected:
    TParametersPage& StartWithTimeServer()
    {
        return Open({"SNTPPort=" + QString::number(timeServer.Port())}, {"Serveur local (127.0.0.1)"});
    }

    TTimeServer timeServer{2000};
};

TEST_F(NetworkSettingsTest, TheClockMovesByTheMeasuredOffsetAndTheMessageGivesBothTimes)
{
    TParametersPage& p = StartWithTimeServer();
    messages.clear();
    p.SyncTime->click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !messages.isEmpty(); }, 5000));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QRegularExpression(
        "^Ancienne heure: \\d\\dh \\d\\dm \\d\\ds\\.\\d{3}\r\nNouvelle heure: \\d\\dh \\d\\dm \\d\\ds\\.\\d{3}$")))
        << messages[0].toStdString();
    ASSERT_EQ(clockRequests.OffsetsMicroseconds.size(), 1);
    EXPECT_NEAR(clockRequests.OffsetsMicroseconds[0], 2'000'000, 50'000);
    EXPECT_TRUE(p.SyncTime->isEnabled());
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
    TParametersPage& p = StartWithTimeServer();
    for (const auto& c : cases) {
        messages.clear();
        clockRequests.Answer = c.answer;
        p.SyncTime->click();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !messages.isEmpty(); }, 5000));
    ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].startsWith(c.message)) << messages[0].toStdString();
        EXPECT_FALSE(messages[0].contains("Nouvelle heure"));
    }
}

TEST_F(NetworkSettingsTest, ARejectedOrMissingReplyNeverMovesTheClock)
{
    TParametersPage& p = StartWithTimeServer();
    timeServer.Stratum = 0;
    messages.clear();
    p.SyncTime->click();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("Réponse du serveur refusée")) << messages[0].toStdString();
    timeServer.Silent = true;
    messages.clear();
    p.SyncTime->click();
    EXPECT_EQ(messages, QStringList{"Impossible d'accéder au serveur"});
    EXPECT_TRUE(clockRequests.OffsetsMicroseconds.isEmpty());
}

TEST_F(NetworkSettingsTest, AnEntryWithoutHostDoesNothing)
{
    TParametersPage& p = Open({}, {"Aucun serveur"});
    messages.clear();
    p.SyncTime->click();
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(clockRequests.OffsetsMicroseconds.isEmpty());
}

TEST_F(NetworkSettingsTest, ThePasswordGoesToTheStoreWhenEditingEndsNeverToTheFile)
{
    TParametersPage& p = Open();
    QLineEdit* password = p.Password;
    password->setText("s3cret");
    EXPECT_TRUE(secretStore.Secrets.empty()); // not at every key
    emit password->editingFinished();
    EXPECT_EQ(secretStore.Secrets["FTP"], "s3cret");
    EXPECT_EQ(backup.Password(), "s3cret");
    EXPECT_FALSE(SettingsLines().join('\n').contains("Password"));
}

TEST_F(NetworkSettingsTest, WithoutStoreThePasswordIsScrambledInTheFile)
{
    secretStore.Answer = TSecretStatus::Unavailable;
    TParametersPage& p = Open();
    p.Password->setText("s3cret");
    emit p.Password->editingFinished();
    EXPECT_TRUE(SettingsLines().contains("Password=" + EncodePassword("s3cret")));
}

TEST_F(NetworkSettingsTest, TheConnectionTestReportsEachStep)
{
    // The program's account never logs in in the clear: the server offers TLS.
    TPlainFtpServer server({.OfferTls = true});
    if (!server.Problem().empty())
        GTEST_SKIP() << server.Problem();
    TParametersPage& p = Open({"URL=" + server.HostPort(), "Login=" + server.Login(), "FTPCAFile=" + server.CaFile()});
    p.Password->setText(server.Password());
    messages.clear();
    p.ButtonTestFTP->click();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], ConnectionReportText({true, true, true, true, {}})) << messages[0].toStdString();
    p.Password->setText("faux");
    messages.clear();
    p.ButtonTestFTP->click();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_NE(messages[0], ConnectionReportText({true, true, true, true, {}}));
}

} // namespace
} // namespace velmo::testing
