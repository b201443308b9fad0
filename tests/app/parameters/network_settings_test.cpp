// The network parts of the parameters tab: the clock set from a time server answering on the
// loopback (a large change asked, one of more than a year refused), the password kept in the
// secret store, and the FTP connection test.
#include "app/parameters/clock_change.h"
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

#include <functional>
#include <optional>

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
    timeServer.Replies = {{.Stratum = 0}};
    messages.clear();
    p.SyncTime->click();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("Réponse du serveur refusée")) << messages[0].toStdString();
    timeServer.Replies = {{.Dropped = true}};
    messages.clear();
    p.SyncTime->click();
    EXPECT_EQ(messages, QStringList{"Impossible d'accéder au serveur"});
    EXPECT_TRUE(clockRequests.OffsetsMicroseconds.isEmpty());
}

// The page reads the computer's clock to the second just before its box is shown: the box shows
// that reading or, across a second's turn, the one before.
bool ShownWithTheClockOf(const QString& text, const QDateTime& shownAt, const std::function<QString(const QDateTime&)>& make)
{
    const QDateTime second = shownAt.addMSecs(-shownAt.time().msec());
    return text == make(second) || text == make(second.addSecs(-1));
}

TEST_F(NetworkSettingsTest, AChangeOfMoreThanTenMinutesIsMadeOnlyOnTheUsersYes)
{
    const struct {
        const char* What;
        qint64 AheadSeconds;
        std::optional<int> Answer; // none: no question
    } cases[] = {
        {"11 min ahead, yes", 11 * 60, IDYES},
        {"11 min ahead, no", 11 * 60, IDNO},
        {"11 min behind, yes", -11 * 60, IDYES},
        {"364 days behind, no", -364 * 86400, IDNO},
        {"9 min ahead", 9 * 60, std::nullopt},
        {"9 min behind", -9 * 60, std::nullopt},
    };
    TParametersPage& p = StartWithTimeServer();
    QDateTime shownAt;
    dialogs.WhileShown = [&] { shownAt = QDateTime::currentDateTime(); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        timeServer.Replies = {{.AheadNs = c.AheadSeconds * 1'000'000'000}};
        messages.clear();
        clockRequests.OffsetsMicroseconds.clear();
        if (c.Answer)
            dialogs.Answers = {*c.Answer};
        p.SyncTime->click();
        const bool applied = !c.Answer || *c.Answer == IDYES;
        const qsizetype expected = (c.Answer ? 1 : 0) + (applied ? 1 : 0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return messages.size() >= expected; }, 5000));
        QTest::qWait(20); // nothing else comes
        ASSERT_EQ(messages.size(), expected);
        if (c.Answer) {
            EXPECT_TRUE(ShownWithTheClockOf(messages[0], shownAt, [&](const QDateTime& computer) {
                return ClockChangeQuestion("127.0.0.1", computer, computer.addSecs(c.AheadSeconds));
            })) << messages[0].toStdString();
            EXPECT_TRUE(dialogs.Answers.empty());
        }
        if (applied) {
            EXPECT_TRUE(messages.back().startsWith("Ancienne heure: ")) << messages.back().toStdString();
            ASSERT_EQ(clockRequests.OffsetsMicroseconds.size(), 1);
            EXPECT_NEAR(clockRequests.OffsetsMicroseconds[0], c.AheadSeconds * 1'000'000, 50'000);
        } else {
            EXPECT_TRUE(clockRequests.OffsetsMicroseconds.isEmpty());
        }
        EXPECT_TRUE(p.SyncTime->isEnabled());
    }
}

TEST_F(NetworkSettingsTest, AServerMoreThanAYearAwayIsRefusedWithoutAQuestion)
{
    const struct {
        const char* What;
        qint64 AheadSeconds;
    } cases[] = {
        {"75 years ahead", 75 * YearNs / 1'000'000'000},
        {"57 years behind", -57 * YearNs / 1'000'000'000},
        {"367 days ahead", 367 * 86400},
        {"367 days behind", -367 * 86400},
    };
    TParametersPage& p = StartWithTimeServer();
    QDateTime shownAt;
    dialogs.WhileShown = [&] { shownAt = QDateTime::currentDateTime(); };
    dialogs.Answers = {IDYES, IDYES, IDYES, IDYES}; // a question would be answered yes
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        timeServer.Replies = {{.AheadNs = c.AheadSeconds * 1'000'000'000}};
        messages.clear();
        p.SyncTime->click();
        QTest::qWait(20);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(dialogs.LastFlags & 0x0F, MB_OK);
        EXPECT_TRUE(ShownWithTheClockOf(messages[0], shownAt, [&](const QDateTime& computer) {
            return ClockChangeRefusal("127.0.0.1", computer, computer.addSecs(c.AheadSeconds));
        })) << messages[0].toStdString();
    }
    EXPECT_EQ(dialogs.Answers.size(), 4u);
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
