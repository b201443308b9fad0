#pragma once
// A time server for the tests, answering SNTP requests on 127.0.0.1 and a free port, each reply as
// the test writes it: every field, the time stamps and their offsets, a reply late, from another
// port or dropped, request by request.
#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QNetworkDatagram>
#include <QObject>
#include <QTimer>
#include <QUdpSocket>
#include <QtEndian>

#include <algorithm>
#include <chrono>
#include <optional>

namespace velmo::testing {

// A year of 365.25 days, in nanoseconds.
constexpr qint64 YearNs = Q_INT64_C(31'557'600) * 1'000'000'000;

// The reply to one request. By default a good one: version 4, mode 4, stratum 2, synchronised,
// the request's transmit time stamp echoed, received and sent at once by a clock AheadNs ahead.
struct TSntpReplyFields {
    qint64 AheadNs = 0;          // the server's clock, ahead of the machine's
    int Leap = 0;
    int Version = 4;
    int Mode = 4;
    int Stratum = 2;
    QByteArray ReferenceId = {}; // up to 4 bytes, filled with zeros
    double RootDelay = 0.01;     // seconds, written in 16.16
    double RootDispersion = 0.01;
    bool EchoOriginate = true;   // else one bit of the echo is wrong
    qint64 HeldNs = 0;           // the transmit time stamp after the receive one (negative: before)
    std::optional<quint64> Transmit = std::nullopt; // this transmit time stamp instead (0: none)
    int AnswerAfterMs = 0;       // the reply leaves this late, stamped as it leaves (a slow path)
    bool Dropped = false;        // no reply from the server's port
    bool DecoyFirst = false;     // a kiss-o'-death from another port comes first
    int Size = 48;               // the datagram cut to this size
};

class TTimeServer : public QObject {
public:
    explicit TTimeServer(qint64 aheadMs = 0)
    {
        Replies = {TSntpReplyFields{.AheadNs = aheadMs * 1'000'000}};
        socket_.bind(QHostAddress::LocalHost, 0);
        decoy_.bind(QHostAddress::LocalHost, 0);
        connect(&socket_, &QUdpSocket::readyRead, this, &TTimeServer::Answer);
    }
    quint16 Port() const { return socket_.localPort(); }

    // The reply to each request in turn; the last one answers every later request.
    QList<TSntpReplyFields> Replies;
    // Every request received, as it came.
    QList<QByteArray> Requests;

    // The wire form of an instant, computed here apart from the client's own: seconds since 1900
    // on 32 bits (wrapping in 2036), then the fraction.
    static quint64 Timestamp(qint64 unixNs)
    {
        constexpr qint64 Ns = 1'000'000'000;
        qint64 seconds = unixNs / Ns;
        qint64 rest = unixNs % Ns;
        if (rest < 0) {
            --seconds;
            rest += Ns;
        }
        const auto wireSeconds = static_cast<quint32>(static_cast<quint64>(seconds + 2'208'988'800) & 0xFFFF'FFFFu);
        const quint64 fraction = (static_cast<quint64>(rest) << 32) / Ns;
        return (static_cast<quint64>(wireSeconds) << 32) | fraction;
    }

    static QByteArray Reply(const TSntpReplyFields& f, const QByteArray& request)
    {
        QByteArray reply(48, '\0');
        reply[0] = static_cast<char>((f.Leap << 6) | (f.Version << 3) | f.Mode);
        reply[1] = static_cast<char>(f.Stratum);
        qToBigEndian<qint32>(static_cast<qint32>(f.RootDelay * 65536), reply.data() + 4);
        qToBigEndian<quint32>(static_cast<quint32>(f.RootDispersion * 65536), reply.data() + 8);
        reply.replace(12, f.ReferenceId.size(), f.ReferenceId);
        reply.replace(24, 8, request.mid(40, 8));
        if (!f.EchoOriginate)
            reply[30] = static_cast<char>(reply[30] ^ 0x10);
        using namespace std::chrono;
        const qint64 now = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count() + f.AheadNs;
        qToBigEndian(Timestamp(now), reply.data() + 16); // reference
        qToBigEndian(Timestamp(now), reply.data() + 32);
        qToBigEndian(f.Transmit ? *f.Transmit : Timestamp(now + f.HeldNs), reply.data() + 40);
        return reply.left(f.Size);
    }

private:
    void Answer()
    {
        while (socket_.hasPendingDatagrams()) {
            const QNetworkDatagram request = socket_.receiveDatagram();
            Requests << request.data();
            if (Replies.isEmpty() || request.data().size() < 48)
                continue;
            const TSntpReplyFields f = Replies[std::min(Requests.size(), Replies.size()) - 1];
            const QHostAddress to = request.senderAddress();
            const quint16 port = request.senderPort();
            const QByteArray data = request.data();
            if (f.DecoyFirst)
                decoy_.writeDatagram(Reply(TSntpReplyFields{.Stratum = 0}, data), to, port);
            if (f.Dropped)
                continue;
            QTimer::singleShot(f.AnswerAfterMs, this, [this, f, data, to, port] {
                socket_.writeDatagram(Reply(f, data), to, port);
            });
        }
    }

    QUdpSocket socket_;
    QUdpSocket decoy_;
};

} // namespace velmo::testing
