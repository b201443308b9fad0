#pragma once
// A time server for the tests, answering SNTP requests on 127.0.0.1 and a free port.
#include <QDateTime>
#include <QObject>
#include <QUdpSocket>
#include <QtEndian>

namespace velmo::testing {

// A time server on the loopback whose clock runs AheadMs ahead of the machine's. Mode 4 replies,
// stratum 2, synchronised, unless a test changes the reply's first byte or stratum.
class TTimeServer : public QObject {
public:
    explicit TTimeServer(qint64 aheadMs) : aheadMs_(aheadMs)
    {
        socket_.bind(QHostAddress::LocalHost, 0);
        connect(&socket_, &QUdpSocket::readyRead, this, &TTimeServer::Answer);
    }
    quint16 Port() const { return socket_.localPort(); }
    bool Silent = false;
    quint8 FirstByte = 0x24; // leap 0, version 4, mode 4
    quint8 Stratum = 2;

private:
    static void PutTimestamp(char* at, qint64 unixMs)
    {
        const quint64 seconds = static_cast<quint64>(unixMs / 1000) + 2208988800ULL;
        const quint64 fraction = (static_cast<quint64>(unixMs % 1000) << 32) / 1000;
        qToBigEndian<quint32>(static_cast<quint32>(seconds), at);
        qToBigEndian<quint32>(static_cast<quint32>(fraction), at + 4);
    }
    void Answer()
    {
        while (socket_.hasPendingDatagrams()) {
            QHostAddress from;
            quint16 port = 0;
            QByteArray request(static_cast<int>(socket_.pendingDatagramSize()), '\0');
            socket_.readDatagram(request.data(), request.size(), &from, &port);
            if (Silent || request.size() < 48)
                continue;
            QByteArray reply(48, '\0');
            reply[0] = static_cast<char>(FirstByte);
            reply[1] = static_cast<char>(Stratum);
            reply.replace(24, 8, request.mid(40, 8)); // originate = the request's transmit
            const qint64 now = QDateTime::currentMSecsSinceEpoch() + aheadMs_;
            PutTimestamp(reply.data() + 16, now);
            PutTimestamp(reply.data() + 32, now);
            PutTimestamp(reply.data() + 40, now);
            socket_.writeDatagram(reply, from, port);
        }
    }

    qint64 aheadMs_;
    QUdpSocket socket_;
};

} // namespace velmo::testing
