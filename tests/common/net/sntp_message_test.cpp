// The time server's message: time stamps on both sides of the 2036 wrap, the request's bytes, each
// check a reply must pass, and the offset and delay arithmetic.
#include "common/net/sntp_message.h"
#include "support/qstring_printer.h"

#include <QtEndian>
#include <gtest/gtest.h>

#include <functional>

namespace velmo {
namespace {

constexpr qint64 Ns = 1'000'000'000;

constexpr quint64 Wire(quint32 seconds, quint32 fraction)
{
    return (quint64(seconds) << 32) | fraction;
}

TEST(SntpTimestamp, KnownInstantsAndTheirWireForm)
{
    struct Case {
        const char* What;
        qint64 UnixNs;
        quint64 Wire;
    };
    const Case cases[] = {
        {"1970", 0, Wire(0x83AA7E80, 0)},
        {"half a second", Ns / 2, Wire(0x83AA7E80, 0x80000000)},
        {"one microsecond", 1000, Wire(0x83AA7E80, 4295)},
        {"2024-01-01", 1'704'067'200 * Ns, Wire(0xE93C7F00, 0)},
        {"first of 1968-2036 (1968-01-20 03:14:08)", -61'505'152 * Ns, Wire(0x80000000, 0)},
        {"last second before the wrap", 2'085'978'495 * Ns, Wire(0xFFFFFFFF, 0)},
        {"the wrap (2036-02-07 06:28:16)", 2'085'978'496 * Ns, Wire(0, 0)},
        {"2040-01-01, after the wrap", 2'208'988'800 * Ns, Wire(0x0754FD00, 0)},
        {"last of 2036-2104", 4'233'462'143 * Ns, Wire(0x7FFFFFFF, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(SntpTimestampFromUnixNs(c.UnixNs), c.Wire);
        EXPECT_EQ(SntpTimestampToUnixNs(c.Wire), c.UnixNs);
    }
}

TEST(SntpTimestamp, KeepsTheNanosecondsThroughTheWire)
{
    for (const qint64 unixNs : {qint64(1'704'067'200'123'456'789), qint64(2'085'978'495'999'999'999),
                                qint64(2'085'978'496'000'000'001), qint64(-61'505'151'999'999'999)}) {
        SCOPED_TRACE(unixNs);
        EXPECT_EQ(SntpTimestampToUnixNs(SntpTimestampFromUnixNs(unixNs)), unixNs);
    }
}

TEST(SntpRequest, IsAVersion4ClientMessageCarryingOnlyItsTransmitTime)
{
    const quint64 transmit = Wire(0xE93C7F00, 0x12345678);
    const QByteArray request = SntpRequest(transmit);
    ASSERT_EQ(request.size(), 48);
    EXPECT_EQ(quint8(request[0]), 0x23); // leap 0, version 4, mode 3
    EXPECT_EQ(request.mid(1, 39), QByteArray(39, '\0'));
    EXPECT_EQ(qFromBigEndian<quint64>(request.constData() + 40), transmit);
}

// A server's good answer to the request sent at Sent: stratum 2, root delay and dispersion of
// 1/16 s, received 10 s after it by the server's clock, sent back 1 ms later.
constexpr quint64 Sent = Wire(0xE93C7F00, 0x40000000);

QByteArray GoodReply()
{
    QByteArray reply(48, '\0');
    reply[0] = char(0x24); // leap 0, version 4, mode 4
    reply[1] = 2;
    qToBigEndian<quint32>(0x1000, reply.data() + 4);
    qToBigEndian<quint32>(0x1000, reply.data() + 8);
    qToBigEndian(Sent, reply.data() + 24);
    qToBigEndian(SntpTimestampFromUnixNs(SntpTimestampToUnixNs(Sent) + 10 * Ns), reply.data() + 32);
    qToBigEndian(SntpTimestampFromUnixNs(SntpTimestampToUnixNs(Sent) + 10 * Ns + Ns / 1000), reply.data() + 40);
    return reply;
}

TEST(SntpReplyProblem, EachCheckRefusesItsFaultInFrench)
{
    struct Case {
        const char* What;
        std::function<void(QByteArray&)> spoil;
        QString Problem; // empty: accepted
    };
    const Case cases[] = {
        {"good reply", [](QByteArray&) {}, {}},
        {"longer reply (authenticator)", [](QByteArray& r) { r.append(20, '\x7f'); }, {}},
        {"short reply", [](QByteArray& r) { r.chop(1); }, QStringLiteral("réponse trop courte (47 octets au lieu de 48)")},
        {"empty datagram", [](QByteArray& r) { r.clear(); }, QStringLiteral("réponse trop courte (0 octets au lieu de 48)")},
        {"wrong originate", [](QByteArray& r) { r[31] = char(r[31] ^ 1); },
         QStringLiteral("la réponse ne correspond pas à la requête envoyée")},
        {"mode 3 (a client's echo)", [](QByteArray& r) { r[0] = char(0x23); },
         QStringLiteral("la réponse ne vient pas d'un serveur (mode 3)")},
        {"mode 5 (broadcast)", [](QByteArray& r) { r[0] = char(0x25); },
         QStringLiteral("la réponse ne vient pas d'un serveur (mode 5)")},
        {"version 0 before the mode", [](QByteArray& r) { r[0] = char(0x03); },
         QStringLiteral("la réponse est d'une version du protocole non prise en charge (version 0)")},
        {"version 7", [](QByteArray& r) { r[0] = char(0x3C); },
         QStringLiteral("la réponse est d'une version du protocole non prise en charge (version 7)")},
        {"version 3 is fine", [](QByteArray& r) { r[0] = char(0x1C); }, {}},
        {"stratum 0 (kiss-o'-death)", [](QByteArray& r) { r[1] = 0; },
         QStringLiteral("le serveur refuse de donner l'heure (strate 0)")},
        {"stratum 0, DENY", [](QByteArray& r) { r[1] = 0; r.replace(12, 4, "DENY"); },
         QStringLiteral("le serveur refuse de donner l'heure (strate 0, code « DENY »)")},
        {"stratum 0, RSTR", [](QByteArray& r) { r[1] = 0; r.replace(12, 4, "RSTR"); },
         QStringLiteral("le serveur refuse de donner l'heure (strate 0, code « RSTR »)")},
        {"stratum 0, a short code filled with zeros", [](QByteArray& r) { r[1] = 0; r.replace(12, 4, QByteArray("RA\0\0", 4)); },
         QStringLiteral("le serveur refuse de donner l'heure (strate 0, code « RA »)")},
        {"stratum 0, a zero inside the code", [](QByteArray& r) { r[1] = 0; r.replace(12, 4, QByteArray("R\0TE", 4)); },
         QStringLiteral("le serveur refuse de donner l'heure (strate 0)")},
        {"stratum 0, lower case", [](QByteArray& r) { r[1] = 0; r.replace(12, 4, "rate"); },
         QStringLiteral("le serveur refuse de donner l'heure (strate 0)")},
        {"stratum 16", [](QByteArray& r) { r[1] = 16; }, QStringLiteral("le serveur n'est pas synchronisé (strate 16)")},
        {"stratum 255", [](QByteArray& r) { r[1] = char(255); }, QStringLiteral("le serveur n'est pas synchronisé (strate 255)")},
        {"stratum 1 is fine", [](QByteArray& r) { r[1] = 1; }, {}},
        {"stratum 15 is fine", [](QByteArray& r) { r[1] = 15; }, {}},
        {"leap 3 (unsynchronised)", [](QByteArray& r) { r[0] = char(0xE4); },
         QStringLiteral("le serveur n'est pas synchronisé")},
        {"leap 1 (a leap second ahead) is fine", [](QByteArray& r) { r[0] = char(0x64); }, {}},
        {"no transmit time", [](QByteArray& r) { std::fill(r.begin() + 40, r.end(), '\0'); },
         QStringLiteral("la réponse ne porte pas d'heure d'envoi")},
        {"received after it was sent", [](QByteArray& r) { r[36] = char(r[36] + 1); },
         QStringLiteral("le serveur dit avoir répondu avant d'avoir reçu la requête")},
        {"received and sent at the same instant is fine", [](QByteArray& r) { r.replace(32, 8, r.mid(40, 8)); }, {}},
        {"root delay of 1 s", [](QByteArray& r) { qToBigEndian<quint32>(0x10000, r.data() + 4); },
         QStringLiteral("le délai du serveur jusqu'à sa référence est hors limites (1000 ms)")},
        {"negative root delay", [](QByteArray& r) { qToBigEndian<qint32>(-0x8000, r.data() + 4); },
         QStringLiteral("le délai du serveur jusqu'à sa référence est hors limites (-500 ms)")},
        {"root delay just under 1 s is fine", [](QByteArray& r) { qToBigEndian<quint32>(0xFFFF, r.data() + 4); }, {}},
        {"root dispersion of 1 s", [](QByteArray& r) { qToBigEndian<quint32>(0x10000, r.data() + 8); },
         QStringLiteral("l'incertitude de l'heure du serveur est hors limites (1000 ms)")},
        {"root dispersion at its top (unsigned)", [](QByteArray& r) { qToBigEndian<quint32>(0xFFFFFFFF, r.data() + 8); },
         QStringLiteral("l'incertitude de l'heure du serveur est hors limites (65536000 ms)")},
        {"root dispersion zero is fine", [](QByteArray& r) { qToBigEndian<quint32>(0, r.data() + 8); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        QByteArray reply = GoodReply();
        c.spoil(reply);
        EXPECT_EQ(SntpReplyProblem(reply, Sent), c.Problem);
        // A round trip of 20 ms, the server's millisecond removed.
        const qint64 t1 = SntpTimestampToUnixNs(Sent);
        const TSntpResult result = SntpReadReply(reply, Sent, t1, t1 + 21'000'000);
        EXPECT_EQ(result.Ok(), c.Problem.isEmpty());
        if (!c.Problem.isEmpty()) {
            EXPECT_EQ(result.Failure, TSntpFailure::Rejected);
            EXPECT_EQ(result.Detail, c.Problem);
        }
    }
}

TEST(SntpSampleOf, OffsetAndDelayOfTheFourTimes)
{
    struct Case {
        const char* What;
        qint64 T1, T2, T3, T4; // milliseconds
        double Offset, Delay;  // seconds
    };
    const Case cases[] = {
        {"same clock, 50 ms each way", 0, 50, 51, 101, 0.0, 0.100},
        {"server 10 s ahead", 1'000'000, 1'010'050, 1'010'051, 1'000'101, 10.0, 0.100},
        {"server 2.5 s behind", 1'000'000, 997'550, 997'560, 1'000'110, -2.5, 0.100},
        {"asymmetric path: half the difference goes into the offset", 0, 90, 90, 100, 0.040, 0.100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const qint64 ms = 1'000'000;
        const TSntpSample sample = SntpSampleOf(c.T1 * ms, c.T2 * ms, c.T3 * ms, c.T4 * ms);
        EXPECT_NEAR(sample.OffsetSeconds, c.Offset, 1e-9);
        EXPECT_NEAR(sample.DelaySeconds, c.Delay, 1e-9);
    }
    // A quarter of a millisecond each way: kept, not rounded to the millisecond.
    const TSntpSample fine = SntpSampleOf(0, 250'000, 250'000, 500'000);
    EXPECT_NEAR(fine.OffsetSeconds, 0.0, 1e-12);
    EXPECT_NEAR(fine.DelaySeconds, 0.0005, 1e-12);
}

TEST(SntpReadReply, RefusesARoundTripNotPositiveOrOfThreeSecondsOrMore)
{
    struct Case {
        const char* What;
        qint64 ArrivalMs; // after the departure, by the local clock; the server holds the request 1 ms
        QString Problem;
    };
    const Case cases[] = {
        {"2 ms", 2, {}},
        {"as long as the server held it", 1, QStringLiteral("les heures de la réponse donnent un aller-retour nul ou négatif")},
        {"shorter than the server held it", 0, QStringLiteral("les heures de la réponse donnent un aller-retour nul ou négatif")},
        {"just under 3 s", 3000, {}},
        {"3 s", 3001, QStringLiteral("la réponse a mis trop longtemps (aller-retour de 3000 ms)")},
        {"a minute", 60'001, QStringLiteral("la réponse a mis trop longtemps (aller-retour de 60000 ms)")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const qint64 t1 = SntpTimestampToUnixNs(Sent);
        const TSntpResult result = SntpReadReply(GoodReply(), Sent, t1, t1 + c.ArrivalMs * 1'000'000);
        EXPECT_EQ(result.Detail, c.Problem);
        EXPECT_EQ(result.Failure, c.Problem.isEmpty() ? TSntpFailure::None : TSntpFailure::Rejected);
        EXPECT_EQ(SntpSampleProblem(result.Sample), c.Problem);
    }
}

TEST(SntpReadReply, AcrossThe2036WrapTheServerIsAFewSecondsAheadNotAnEra)
{
    // The request leaves at 2036-02-07 06:28:15.9; the server, 3 s ahead, answers after its wrap.
    const qint64 t1 = 2'085'978'495 * Ns + 900'000'000;
    const quint64 sent = SntpTimestampFromUnixNs(t1);
    QByteArray reply(48, '\0');
    reply[0] = char(0x24);
    reply[1] = 1;
    qToBigEndian(sent, reply.data() + 24);
    qToBigEndian(SntpTimestampFromUnixNs(t1 + 3 * Ns + 10'000'000), reply.data() + 32);
    qToBigEndian(SntpTimestampFromUnixNs(t1 + 3 * Ns + 10'000'000), reply.data() + 40);
    ASSERT_LT(qFromBigEndian<quint64>(reply.constData() + 40) >> 32, 10u); // the server's seconds wrapped
    const TSntpResult result = SntpReadReply(reply, sent, t1, t1 + 20'000'000);
    ASSERT_TRUE(result.Ok()) << result.Detail.toStdString();
    EXPECT_NEAR(result.Sample.OffsetSeconds, 3.0, 1e-6);
    EXPECT_NEAR(result.Sample.DelaySeconds, 0.020, 1e-6);
}

} // namespace
} // namespace velmo
