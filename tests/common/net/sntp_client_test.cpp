// The client against a scripted server on 127.0.0.1 in this process (the query spins the event
// loop, so the server answers from inside it): what it accepts, what it rejects, what it ignores,
// and how the three replies of a query make one answer.
#include "common/net/sntp_client.h"
#include "support/qstring_printer.h"
#include "support/sntp_test_server.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QtEndian>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

namespace velmo {
namespace {

using testing::TSntpReplyFields;
using testing::TTimeServer;
using testing::YearNs;

constexpr qint64 Ns = 1'000'000'000;
constexpr qint64 MinuteNs = 60 * Ns;

qint64 NowNs()
{
    using namespace std::chrono;
    return duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
}

TEST(SntpClient, MeasuresTheOffsetOfAServerAheadWithThreeRequests)
{
    TTimeServer server(2500);
    TSntpClient client;
    const TSntpResult result = client.Query(QStringLiteral("127.0.0.1"), server.Port(), 2000);
    ASSERT_TRUE(result.Ok()) << result.Detail.toStdString();
    EXPECT_NEAR(result.Sample.OffsetSeconds, 2.5, 0.05);
    EXPECT_GT(result.Sample.DelaySeconds, 0);
    EXPECT_LT(result.Sample.DelaySeconds, 0.1);
    EXPECT_EQ(server.Requests.size(), 3);
}

TEST(SntpClient, ResolvesANameFromTheHostsFile)
{
    TTimeServer server(-1000);
    TSntpClient client;
    const TSntpResult result = client.Query(QStringLiteral("localhost"), server.Port(), 2000);
    ASSERT_TRUE(result.Ok()) << result.Detail.toStdString();
    EXPECT_NEAR(result.Sample.OffsetSeconds, -1.0, 0.05);
}

TEST(SntpClient, EachRequestIsAClientMessageFreshlyStampedFinerThanTheMillisecond)
{
    TTimeServer server;
    const qint64 before = NowNs();
    TSntpClient client;
    ASSERT_TRUE(client.Query(QStringLiteral("127.0.0.1"), server.Port(), 2000).Ok());
    const qint64 after = NowNs();
    ASSERT_EQ(server.Requests.size(), 3);
    bool finer = false;
    qint64 previous = before - 1;
    for (const QByteArray& request : server.Requests) {
        ASSERT_EQ(request.size(), 48);
        EXPECT_EQ(quint8(request[0]), 0x23);
        const qint64 stamped = SntpTimestampToUnixNs(qFromBigEndian<quint64>(request.constData() + 40));
        EXPECT_GT(stamped, previous);
        EXPECT_LE(stamped, after);
        previous = stamped;
        finer = finer || stamped % 1'000'000 != 0;
    }
    EXPECT_TRUE(finer) << "three requests stamped on whole milliseconds";
}

TEST(SntpClient, WhatTheServerSendsAndWhatTheQueryGives)
{
    const QString mismatch = QStringLiteral("les réponses du serveur ne concordent pas (plus d'une seconde d'écart)");
    struct Case {
        const char* What;
        QList<TSntpReplyFields> Replies; // to each request; the last to the later ones
        TSntpFailure Failure;
        QString Detail;
        int Requests;
        std::optional<double> Offset = 0.0; // seconds, when accepted: the reply kept
    };
    const Case cases[] = {
        // Each field of one reply: a rejected reply ends the query at once.
        {"only another port answers: ignored", {{.Dropped = true, .DecoyFirst = true}}, TSntpFailure::Timeout,
         QStringLiteral("le serveur n'a pas répondu à temps"), 3},
        {"another port first, then the server", {{.DecoyFirst = true}}, TSntpFailure::None, {}, 3},
        {"wrong originate", {{.EchoOriginate = false}}, TSntpFailure::Rejected,
         QStringLiteral("la réponse ne correspond pas à la requête envoyée"), 1},
        {"version 0", {{.Version = 0}}, TSntpFailure::Rejected,
         QStringLiteral("la réponse est d'une version du protocole non prise en charge (version 0)"), 1},
        {"version 2", {{.Version = 2}}, TSntpFailure::Rejected,
         QStringLiteral("la réponse est d'une version du protocole non prise en charge (version 2)"), 1},
        {"version 5", {{.Version = 5}}, TSntpFailure::Rejected,
         QStringLiteral("la réponse est d'une version du protocole non prise en charge (version 5)"), 1},
        {"version 3", {{.Version = 3}}, TSntpFailure::None, {}, 3},
        {"mode 3", {{.Mode = 3}}, TSntpFailure::Rejected, QStringLiteral("la réponse ne vient pas d'un serveur (mode 3)"), 1},
        {"stratum 0 without a kiss code", {{.Stratum = 0}}, TSntpFailure::Rejected,
         QStringLiteral("le serveur refuse de donner l'heure (strate 0)"), 1},
        {"stratum 0, RATE", {{.Stratum = 0, .ReferenceId = "RATE"}}, TSntpFailure::Rejected,
         QStringLiteral("le serveur refuse de donner l'heure (strate 0, code « RATE »)"), 1},
        {"stratum 0, a code that cannot be shown", {{.Stratum = 0, .ReferenceId = "D\x01NY"}}, TSntpFailure::Rejected,
         QStringLiteral("le serveur refuse de donner l'heure (strate 0)"), 1},
        {"stratum 16", {{.Stratum = 16}}, TSntpFailure::Rejected, QStringLiteral("le serveur n'est pas synchronisé (strate 16)"), 1},
        {"stratum 15", {{.Stratum = 15}}, TSntpFailure::None, {}, 3},
        {"leap 3", {{.Leap = 3}}, TSntpFailure::Rejected, QStringLiteral("le serveur n'est pas synchronisé"), 1},
        {"no transmit time", {{.Transmit = 0}}, TSntpFailure::Rejected, QStringLiteral("la réponse ne porte pas d'heure d'envoi"), 1},
        {"received 2000 s after it was sent", {{.HeldNs = -2000 * Ns}}, TSntpFailure::Rejected,
         QStringLiteral("le serveur dit avoir répondu avant d'avoir reçu la requête"), 1},
        {"root delay of 1 s", {{.RootDelay = 1.0}}, TSntpFailure::Rejected,
         QStringLiteral("le délai du serveur jusqu'à sa référence est hors limites (1000 ms)"), 1},
        {"negative root delay", {{.RootDelay = -0.005}}, TSntpFailure::Rejected,
         QStringLiteral("le délai du serveur jusqu'à sa référence est hors limites (-5 ms)"), 1},
        {"root dispersion of 1.5 s", {{.RootDispersion = 1.5}}, TSntpFailure::Rejected,
         QStringLiteral("l'incertitude de l'heure du serveur est hors limites (1500 ms)"), 1},
        {"root delay and dispersion just under 1 s", {{.RootDelay = 0.999, .RootDispersion = 0.999}}, TSntpFailure::None, {}, 3},
        {"held 1 s by the server, longer than the round trip", {{.HeldNs = Ns}}, TSntpFailure::Rejected,
         QStringLiteral("les heures de la réponse donnent un aller-retour nul ou négatif"), 1},
        {"short reply", {{.Size = 40}}, TSntpFailure::Rejected, QStringLiteral("réponse trop courte (40 octets au lieu de 48)"), 1},
        // The three replies together.
        {"silence", {{.Dropped = true}}, TSntpFailure::Timeout, QStringLiteral("le serveur n'a pas répondu à temps"), 3},
        {"one reply lost of three", {{}, {.Dropped = true}, {}}, TSntpFailure::None, {}, 3},
        {"a reply too late for its share: lost, never taken for the next one's", {{.AnswerAfterMs = 400}, {}},
         TSntpFailure::None, {}, 3},
        {"two replies lost of three", {{.Dropped = true}, {.Dropped = true}, {}}, TSntpFailure::Timeout,
         QStringLiteral("le serveur n'a répondu qu'à une demande sur 3"), 3},
        {"a rejected reply after an accepted one", {{}, {.Stratum = 0}}, TSntpFailure::Rejected,
         QStringLiteral("le serveur refuse de donner l'heure (strate 0)"), 2},
        {"replies 2 s apart", {{}, {.AheadNs = 2 * Ns}, {}}, TSntpFailure::Rejected, mismatch, 3},
        {"two replies 1.5 s apart, one lost between them", {{.AheadNs = 0}, {.Dropped = true}, {.AheadNs = 1'500'000'000}},
         TSntpFailure::Rejected, mismatch, 3},
        {"replies 0.8 s apart agree", {{}, {.AheadNs = 800'000'000}, {}}, TSntpFailure::None, {}, 3, std::nullopt},
        // Offsets the page must judge: the client measures them across the eras of the time stamps.
        {"75 years ahead (2102)", {{.AheadNs = 75 * YearNs}}, TSntpFailure::None, {}, 3, 75.0 * YearNs / Ns},
        {"57 years behind (1969)", {{.AheadNs = -57 * YearNs}}, TSntpFailure::None, {}, 3, -57.0 * YearNs / Ns},
        {"a year ahead", {{.AheadNs = YearNs}}, TSntpFailure::None, {}, 3, double(YearNs / Ns)},
        {"11 minutes ahead", {{.AheadNs = 11 * MinuteNs}}, TSntpFailure::None, {}, 3, 660},
        {"9 minutes behind", {{.AheadNs = -9 * MinuteNs}}, TSntpFailure::None, {}, 3, -540},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        TTimeServer server;
        server.Replies = c.Replies;
        TSntpClient client;
        const TSntpResult result = client.Query(QStringLiteral("127.0.0.1"), server.Port(), 900);
        EXPECT_EQ(result.Failure, c.Failure);
        EXPECT_EQ(result.Detail, c.Detail);
        EXPECT_EQ(server.Requests.size(), c.Requests);
        if (result.Ok() && c.Offset) {
            EXPECT_NEAR(result.Sample.OffsetSeconds, *c.Offset, 0.05);
        }
    }
}

// The slow replies are less certain: the one with the smallest round trip is kept.
TEST(SntpClient, KeepsTheReplyWithTheSmallestRoundTrip)
{
    TTimeServer server;
    server.Replies = {{.AheadNs = 600'000'000, .AnswerAfterMs = 150}, {.AheadNs = 300'000'000}, {.AnswerAfterMs = 150}};
    TSntpClient client;
    const TSntpResult result = client.Query(QStringLiteral("127.0.0.1"), server.Port(), 3000);
    ASSERT_TRUE(result.Ok()) << result.Detail.toStdString();
    EXPECT_NEAR(result.Sample.OffsetSeconds, 0.3, 0.05);
    EXPECT_LT(result.Sample.DelaySeconds, 0.15);
    EXPECT_EQ(server.Requests.size(), 3);
}

TEST(SntpClient, SilenceEndsAtTheTimeout)
{
    TTimeServer server;
    server.Replies = {{.Dropped = true}};
    TSntpClient client;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(client.Query(QStringLiteral("127.0.0.1"), server.Port(), 200).Failure, TSntpFailure::Timeout);
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, std::chrono::milliseconds(190));
    EXPECT_LT(waited, std::chrono::seconds(10));
    EXPECT_EQ(server.Requests.size(), 3);
}

// The window makes a client for each query: one asked for from a timer while another one waits
// fails at once without sending anything, whichever client asks, and the next one goes out again.
TEST(SntpClient, AQueryAskedForDuringAnotherFailsAtOnce)
{
    TTimeServer server;
    server.Replies = {{.Dropped = true}};
    TSntpClient first, second;
    TSntpResult nested;
    qint64 nestedMs = -1;
    QTimer::singleShot(20, [&] {
        QElapsedTimer clock;
        clock.start();
        nested = second.Query(QStringLiteral("127.0.0.1"), server.Port(), 2000);
        nestedMs = clock.elapsed();
    });
    EXPECT_EQ(first.Query(QStringLiteral("127.0.0.1"), server.Port(), 300).Failure, TSntpFailure::Timeout);
    EXPECT_EQ(nested.Failure, TSntpFailure::Network);
    EXPECT_EQ(nested.Detail, QStringLiteral("une autre demande d'heure est en cours"));
    EXPECT_GE(nestedMs, 0);
    EXPECT_LT(nestedMs, 50);
    EXPECT_EQ(server.Requests.size(), 3);

    EXPECT_EQ(second.Query(QStringLiteral("127.0.0.1"), server.Port(), 100).Failure, TSntpFailure::Timeout);
    EXPECT_EQ(server.Requests.size(), 6);
}

// Names under "invalid" never exist; they are refused without asking the name server, so no
// packet leaves the machine.
TEST(SntpClient, ANameThatNeverResolvesIsAResolveFailure)
{
    for (const char* name : {"nom.invalid", "NOM.INVALID.", "invalid"}) {
        SCOPED_TRACE(name);
        TSntpClient client;
        const TSntpResult result = client.Query(QString::fromLatin1(name), 123, 2000);
        EXPECT_EQ(result.Failure, TSntpFailure::Resolve);
        EXPECT_EQ(result.Detail, QStringLiteral("le nom « %1 » n'existe pas").arg(QString::fromLatin1(name)));
    }
    EXPECT_FALSE(SntpHostNeverResolves(QStringLiteral("invalid.example.org")));
    EXPECT_FALSE(SntpHostNeverResolves(QStringLiteral("pasinvalid")));
}

} // namespace
} // namespace velmo
