#include "common/net/sntp_client.h"

#include "common/blocking_wait.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkDatagram>
#include <QUdpSocket>

#include <algorithm>
#include <chrono>

namespace velmo {
namespace {

// The system clock, to the nanosecond it gives.
qint64 NowUnixNs()
{
    using namespace std::chrono;
    return duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
}

TSntpResult Failure(TSntpFailure failure, const QString& detail)
{
    TSntpResult result;
    result.Failure = failure;
    result.Detail = detail;
    return result;
}

QString SocketErrorText(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::NetworkError:
        return QStringLiteral("le réseau est inaccessible");
    case QAbstractSocket::SocketAccessError:
        return QStringLiteral("accès au réseau refusé");
    case QAbstractSocket::SocketResourceError:
        return QStringLiteral("ressources réseau épuisées");
    case QAbstractSocket::AddressInUseError:
    case QAbstractSocket::SocketAddressNotAvailableError:
        return QStringLiteral("aucune adresse locale disponible");
    case QAbstractSocket::UnsupportedSocketOperationError:
        return QStringLiteral("ce type d'adresse n'est pas pris en charge");
    case QAbstractSocket::DatagramTooLargeError:
        return QStringLiteral("requête trop longue");
    default:
        return QStringLiteral("erreur réseau (code %1)").arg(int(error));
    }
}

// The window makes a client for each query: the queries share one wait, so that one asked for
// while another waits fails at once.
thread_local TBlockingWait QueryWait;

// What is left of the deadline, for a wait.
std::chrono::milliseconds Left(QDeadlineTimer deadline)
{
    return std::chrono::milliseconds(deadline.remainingTime());
}

TSntpResult AlreadyQuerying()
{
    return Failure(TSntpFailure::Network, QStringLiteral("une autre demande d'heure est en cours"));
}

// The first IPv4 address of a name, which every network carries, else its first address.
QHostAddress PreferredAddress(const QList<QHostAddress>& addresses)
{
    for (const QHostAddress& address : addresses)
        if (address.protocol() == QAbstractSocket::IPv4Protocol)
            return address;
    return addresses.constFirst();
}

// The host's address, or the failure.
TSntpResult Resolve(const QString& host, QDeadlineTimer deadline, QHostAddress& address)
{
    if (address.setAddress(host))
        return {};
    if (SntpHostNeverResolves(host))
        return Failure(TSntpFailure::Resolve, QStringLiteral("le nom « %1 » n'existe pas").arg(host));
    QHostInfo info;
    QObject context;
    int id = -1;
    const TWaitEnd end = QueryWait.Run(Left(deadline), [&] {
        id = QHostInfo::lookupHost(host, &context, [&](const QHostInfo& found) {
            info = found;
            QueryWait.Finish();
        });
    });
    if (end == TWaitEnd::Busy)
        return AlreadyQuerying();
    if (end == TWaitEnd::Deadline) {
        QHostInfo::abortHostLookup(id);
        return Failure(TSntpFailure::Timeout, QStringLiteral("le nom « %1 » n'a pas été trouvé à temps").arg(host));
    }
    if (info.error() != QHostInfo::NoError || info.addresses().isEmpty())
        return Failure(TSntpFailure::Resolve, QStringLiteral("le nom « %1 » est introuvable").arg(host));
    address = PreferredAddress(info.addresses());
    return {};
}

bool FromPeer(const QNetworkDatagram& datagram, const QHostAddress& address, quint16 port)
{
    return datagram.senderPort() == port && datagram.senderAddress().isEqual(address, QHostAddress::ConvertV4MappedToIPv4);
}

// One request and the first reply from the server, by the deadline. Each request has its own
// socket, so that a late reply to an earlier one never reaches it.
TSntpResult Ask(const QHostAddress& address, quint16 port, QDeadlineTimer deadline)
{
    QUdpSocket socket;
    const bool v6 = address.protocol() == QAbstractSocket::IPv6Protocol;
    if (!socket.bind(v6 ? QHostAddress::AnyIPv6 : QHostAddress::AnyIPv4, 0))
        return Failure(TSntpFailure::Network, SocketErrorText(socket.error()));

    const qint64 t1 = NowUnixNs();
    const quint64 transmit = SntpTimestampFromUnixNs(t1);
    if (socket.writeDatagram(SntpRequest(transmit), address, port) != SntpMessageSize)
        return Failure(TSntpFailure::Network, SocketErrorText(socket.error()));

    TSntpResult result;
    QObject::connect(&socket, &QUdpSocket::readyRead, &socket, [&] {
        while (socket.hasPendingDatagrams()) {
            const QNetworkDatagram datagram = socket.receiveDatagram();
            const qint64 t4 = NowUnixNs();
            if (!FromPeer(datagram, address, port))
                continue;
            result = SntpReadReply(datagram.data(), transmit, t1, t4);
            QueryWait.Finish();
            return;
        }
    });
    switch (QueryWait.Run(Left(deadline), [] {})) {
    case TWaitEnd::Done:
        return result;
    case TWaitEnd::Busy:
        return AlreadyQuerying();
    case TWaitEnd::Deadline:
        break;
    }
    return Failure(TSntpFailure::Timeout, QStringLiteral("le serveur n'a pas répondu à temps"));
}

// The accepted samples of the requests, their replies lost or not: two at least that agree.
TSntpResult Agreed(const QList<TSntpSample>& samples)
{
    if (samples.isEmpty())
        return Failure(TSntpFailure::Timeout, QStringLiteral("le serveur n'a pas répondu à temps"));
    if (samples.size() == 1)
        return Failure(TSntpFailure::Timeout, QStringLiteral("le serveur n'a répondu qu'à une demande sur %1").arg(SntpRequestCount));
    const auto [lowest, highest] = std::minmax_element(samples.begin(), samples.end(), [](const TSntpSample& a, const TSntpSample& b) {
        return a.OffsetSeconds < b.OffsetSeconds;
    });
    if (highest->OffsetSeconds - lowest->OffsetSeconds > SntpMaxSpreadSeconds)
        return Failure(TSntpFailure::Rejected, QStringLiteral("les réponses du serveur ne concordent pas (plus d'une seconde d'écart)"));
    TSntpResult result;
    result.Sample = *std::min_element(samples.begin(), samples.end(), [](const TSntpSample& a, const TSntpSample& b) {
        return a.DelaySeconds < b.DelaySeconds;
    });
    return result;
}

} // namespace

bool SntpHostNeverResolves(const QString& host)
{
    QString name = host.toLower();
    if (name.endsWith(u'.'))
        name.chop(1);
    return name == QLatin1String("invalid") || name.endsWith(QLatin1String(".invalid"));
}

TSntpClient::TSntpClient(QObject* parent) : QObject(parent) {}

TSntpResult TSntpClient::Query(const QString& host, quint16 port, int timeoutMs)
{
    if (QueryWait.Running()) // before anything is sent
        return AlreadyQuerying();
    const QDeadlineTimer deadline(timeoutMs);
    QHostAddress address;
    TSntpResult resolved = Resolve(host, deadline, address);
    if (!resolved.Ok())
        return resolved;

    QList<TSntpSample> samples;
    for (int left = SntpRequestCount; left > 0; --left) {
        // Each request waits for its share of what is left, so that a lost reply leaves time for
        // the next requests.
        const TSntpResult one = Ask(address, port, QDeadlineTimer(deadline.remainingTime() / left));
        if (one.Ok())
            samples << one.Sample;
        else if (one.Failure != TSntpFailure::Timeout)
            return one;
    }
    return Agreed(samples);
}

} // namespace velmo
