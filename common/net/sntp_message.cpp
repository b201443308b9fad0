#include "common/net/sntp_message.h"

#include <QtEndian>

#include <cmath>

namespace velmo {
namespace {

constexpr qint64 NsPerSecond = 1'000'000'000;
// Seconds from 1 January 1900 to 1 January 1970.
constexpr qint64 SecondsFrom1900To1970 = 2'208'988'800;
constexpr qint64 SecondsPerEra = qint64(1) << 32;

constexpr int RootDelayOffset = 4;
constexpr int RootDispersionOffset = 8;
constexpr int ReferenceIdOffset = 12;
constexpr int OriginateOffset = 24;
constexpr int ReceiveOffset = 32;
constexpr int TransmitOffset = 40;

constexpr int ClientMode = 3;
constexpr int ServerMode = 4;
constexpr int Version = 4;
constexpr int OldestVersion = 3;
constexpr int LeapUnsynchronised = 3;
constexpr int KissOfDeath = 0;
constexpr int LastSynchronisedStratum = 15;
constexpr double FixedPointUnit = 65536; // root delay and dispersion: seconds in 16.16

qint64 FloorDiv(qint64 a, qint64 b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

quint64 TimestampAt(const QByteArray& message, int offset)
{
    return qFromBigEndian<quint64>(message.constData() + offset);
}

qint64 Milliseconds(double seconds)
{
    return std::llround(seconds * 1000);
}

// The kiss code a stratum-0 reply carries in its reference identifier: one to four capital letters
// or digits, left-justified and filled with zeros ("RATE", "DENY"). Empty for anything else, which
// is not shown.
QString KissCode(quint32 referenceId)
{
    QString code;
    bool ended = false;
    for (int shift = 24; shift >= 0; shift -= 8) {
        const auto c = char((referenceId >> shift) & 0xFF);
        if (c == '\0') {
            ended = true;
            continue;
        }
        if (ended || !((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return {};
        code += QLatin1Char(c);
    }
    return code;
}

QString StratumProblem(const TSntpReply& reply)
{
    if (reply.Stratum == KissOfDeath) {
        const QString code = KissCode(reply.ReferenceId);
        if (code.isEmpty())
            return QStringLiteral("le serveur refuse de donner l'heure (strate 0)");
        return QStringLiteral("le serveur refuse de donner l'heure (strate 0, code « %1 »)").arg(code);
    }
    if (reply.Stratum > LastSynchronisedStratum)
        return QStringLiteral("le serveur n'est pas synchronisé (strate %1)").arg(reply.Stratum);
    return {};
}

bool WithinRootBound(double seconds)
{
    return seconds >= 0 && seconds < SntpMaxRootSeconds;
}

} // namespace

quint64 SntpTimestampFromUnixNs(qint64 unixNs)
{
    const qint64 seconds = FloorDiv(unixNs, NsPerSecond);
    const qint64 nanoseconds = unixNs - seconds * NsPerSecond;
    const quint64 wireSeconds = quint64(seconds + SecondsFrom1900To1970) & 0xFFFF'FFFFu;
    // Rounded to the nearest fraction, which is finer than a nanosecond.
    const quint64 fraction = ((quint64(nanoseconds) << 32) + NsPerSecond / 2) / NsPerSecond;
    return (wireSeconds << 32) + fraction;
}

qint64 SntpTimestampToUnixNs(quint64 timestamp)
{
    const qint64 wireSeconds = qint64(timestamp >> 32);
    const quint64 fraction = timestamp & 0xFFFF'FFFFu;
    const bool firstEra = (wireSeconds & 0x8000'0000) != 0;
    const qint64 seconds = wireSeconds + (firstEra ? 0 : SecondsPerEra) - SecondsFrom1900To1970;
    const qint64 nanoseconds = qint64((fraction * NsPerSecond + (quint64(1) << 31)) >> 32);
    return seconds * NsPerSecond + nanoseconds;
}

QByteArray SntpRequest(quint64 transmitTimestamp)
{
    QByteArray message(SntpMessageSize, '\0');
    message[0] = char((Version << 3) | ClientMode);
    qToBigEndian(transmitTimestamp, message.data() + TransmitOffset);
    return message;
}

TSntpReply SntpParseReply(const QByteArray& datagram)
{
    Q_ASSERT(datagram.size() >= SntpMessageSize);
    const auto first = quint8(datagram[0]);
    TSntpReply reply;
    reply.Leap = first >> 6;
    reply.Version = (first >> 3) & 7;
    reply.Mode = first & 7;
    reply.Stratum = quint8(datagram[1]);
    reply.RootDelaySeconds = qFromBigEndian<qint32>(datagram.constData() + RootDelayOffset) / FixedPointUnit;
    reply.RootDispersionSeconds = qFromBigEndian<quint32>(datagram.constData() + RootDispersionOffset) / FixedPointUnit;
    reply.ReferenceId = qFromBigEndian<quint32>(datagram.constData() + ReferenceIdOffset);
    reply.Originate = TimestampAt(datagram, OriginateOffset);
    reply.Receive = TimestampAt(datagram, ReceiveOffset);
    reply.Transmit = TimestampAt(datagram, TransmitOffset);
    return reply;
}

QString SntpReplyProblem(const QByteArray& datagram, quint64 requestTransmit)
{
    if (datagram.size() < SntpMessageSize)
        return QStringLiteral("réponse trop courte (%1 octets au lieu de %2)").arg(datagram.size()).arg(SntpMessageSize);
    const TSntpReply reply = SntpParseReply(datagram);
    if (reply.Originate != requestTransmit)
        return QStringLiteral("la réponse ne correspond pas à la requête envoyée");
    if (reply.Version < OldestVersion || reply.Version > Version)
        return QStringLiteral("la réponse est d'une version du protocole non prise en charge (version %1)").arg(reply.Version);
    if (reply.Mode != ServerMode)
        return QStringLiteral("la réponse ne vient pas d'un serveur (mode %1)").arg(reply.Mode);
    if (const QString problem = StratumProblem(reply); !problem.isEmpty())
        return problem;
    if (reply.Leap == LeapUnsynchronised)
        return QStringLiteral("le serveur n'est pas synchronisé");
    if (reply.Transmit == 0)
        return QStringLiteral("la réponse ne porte pas d'heure d'envoi");
    if (SntpTimestampToUnixNs(reply.Receive) > SntpTimestampToUnixNs(reply.Transmit))
        return QStringLiteral("le serveur dit avoir répondu avant d'avoir reçu la requête");
    if (!WithinRootBound(reply.RootDelaySeconds))
        return QStringLiteral("le délai du serveur jusqu'à sa référence est hors limites (%1 ms)")
            .arg(Milliseconds(reply.RootDelaySeconds));
    if (!WithinRootBound(reply.RootDispersionSeconds))
        return QStringLiteral("l'incertitude de l'heure du serveur est hors limites (%1 ms)")
            .arg(Milliseconds(reply.RootDispersionSeconds));
    return {};
}

TSntpSample SntpSampleOf(qint64 t1Ns, qint64 t2Ns, qint64 t3Ns, qint64 t4Ns)
{
    TSntpSample sample;
    sample.OffsetSeconds = double((t2Ns - t1Ns) + (t3Ns - t4Ns)) / 2 / NsPerSecond;
    sample.DelaySeconds = double((t4Ns - t1Ns) - (t3Ns - t2Ns)) / NsPerSecond;
    return sample;
}

QString SntpSampleProblem(const TSntpSample& sample)
{
    if (!(sample.DelaySeconds > 0))
        return QStringLiteral("les heures de la réponse donnent un aller-retour nul ou négatif");
    if (sample.DelaySeconds >= SntpMaxDelaySeconds)
        return QStringLiteral("la réponse a mis trop longtemps (aller-retour de %1 ms)").arg(Milliseconds(sample.DelaySeconds));
    return {};
}

TSntpResult SntpReadReply(const QByteArray& datagram, quint64 requestTransmit, qint64 t1Ns, qint64 t4Ns)
{
    TSntpResult result;
    result.Detail = SntpReplyProblem(datagram, requestTransmit);
    if (result.Detail.isEmpty()) {
        const TSntpReply reply = SntpParseReply(datagram);
        result.Sample =
            SntpSampleOf(t1Ns, SntpTimestampToUnixNs(reply.Receive), SntpTimestampToUnixNs(reply.Transmit), t4Ns);
        result.Detail = SntpSampleProblem(result.Sample);
    }
    if (!result.Detail.isEmpty())
        result.Failure = TSntpFailure::Rejected;
    return result;
}

} // namespace velmo
