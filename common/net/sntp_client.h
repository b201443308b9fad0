#pragma once
// Asks a time server for the offset of the local clock: three requests over UDP, their replies
// checked and compared.
#include "common/net/sntp_message.h"

#include <QObject>
#include <QString>

namespace velmo {

// How many requests a query sends, one after the other.
constexpr int SntpRequestCount = 3;

// The accepted offsets of a query may differ by this much at most; a server whose answers differ
// more is not believed.
constexpr double SntpMaxSpreadSeconds = 1.0;

class TSntpClient : public QObject {
    Q_OBJECT
public:
    explicit TSntpClient(QObject* parent = nullptr);
    // Sends SntpRequestCount client requests (mode 3, version 4) over UDP, one after the other, each
    // with its own transmit time stamp and its own wait, and waits at most timeoutMs for the whole (a
    // TBlockingWait: what runs meanwhile is said there). Each request waits for its share of the time
    // left: the time left divided by the requests still to send.
    // The host is an address or a name; the name's resolution counts in the wait. Datagrams from
    // another address or port are ignored; the first one from the server ends a request's wait.
    // What the replies give:
    // - a reply rejected (SntpReadReply): the query fails at once, Rejected with its reason, and sends
    //   no more requests, since a sane server never sends one;
    // - a reply lost: tolerated, as long as two replies at least are accepted; else Timeout;
    // - accepted offsets more than SntpMaxSpreadSeconds apart: Rejected;
    // - a request that cannot be sent: the query fails at once with Network;
    // - otherwise the accepted sample with the smallest round trip, the least uncertain.
    // A query asked for while another one of the thread waits fails at once with Network, sending
    // nothing.
    TSntpResult Query(const QString& host, quint16 port = 123, int timeoutMs = 5000);
};

// The names that never resolve (the reserved top-level domain "invalid"): they are refused without
// asking any name server.
bool SntpHostNeverResolves(const QString& host);

} // namespace velmo
