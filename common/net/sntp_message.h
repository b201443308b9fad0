#pragma once
// The simple network time protocol's 48-byte message, seen from a client: the request it sends,
// the checks a server's reply must pass, and the clock offset and round-trip delay the four time
// stamps give.
//
// Instants are counted in nanoseconds since 1 January 1970 00:00:00 UTC (the system clock's
// count). On the wire a time stamp is 64 bits: seconds since 1 January 1900 on 32 bits, then the
// fraction of a second on 32 bits. The seconds wrap on 7 February 2036 06:28:16 UTC; a time stamp
// with its top bit set is read as 1968-2036, one with it clear as 2036-2104.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace velmo {

struct TSntpSample {
    double OffsetSeconds = 0; // what to add to the local clock to read the server's time
    double DelaySeconds = 0;  // the round trip, the server's own time removed
};

enum class TSntpFailure { None, Resolve, Network, Timeout, Rejected };

struct TSntpResult {
    TSntpFailure Failure = TSntpFailure::None;
    QString Detail; // French: why the reply was rejected, or the network error
    TSntpSample Sample;
    bool Ok() const { return Failure == TSntpFailure::None; }
};

constexpr int SntpMessageSize = 48;

// The wire time stamp of an instant (nanoseconds since 1970, 1968 to 2104), and back.
quint64 SntpTimestampFromUnixNs(qint64 unixNs);
qint64 SntpTimestampToUnixNs(quint64 timestamp);

// The client's request: version 4, mode 3 (client), every field zero but the transmit time stamp.
QByteArray SntpRequest(quint64 transmitTimestamp);

// The fields of a reply that a client reads.
struct TSntpReply {
    int Leap = 0;    // 3: the server's clock is not synchronised
    int Version = 0; // 3 or 4
    int Mode = 0;    // 4: server
    int Stratum = 0; // 1-15; 0: kiss-o'-death, the server refuses to serve; 16 and above: unsynchronised
    quint32 ReferenceId = 0;          // with stratum 0, the kiss code in ASCII ("RATE")
    double RootDelaySeconds = 0;      // to the server's reference clock and back (signed 16.16)
    double RootDispersionSeconds = 0; // the server's error bound on its reference (unsigned 16.16)
    quint64 Originate = 0; // the request's transmit time stamp, echoed
    quint64 Receive = 0;   // when the request reached the server
    quint64 Transmit = 0;  // when the reply left it
};

// A root delay or dispersion of this many seconds or more means the server's reference is lost
// or far away: the bound a simple client takes for "infinity".
constexpr double SntpMaxRootSeconds = 1.0;

// The offset is uncertain by half the round trip; a round trip this long or longer, well beyond a
// satellite link's, means the network or the server stalled: the reply is not used.
constexpr double SntpMaxDelaySeconds = 3.0;

// The fields of a datagram of SntpMessageSize bytes at least.
TSntpReply SntpParseReply(const QByteArray& datagram);

// Why a datagram from the server is no good answer to the request whose transmit time stamp is
// given, in French; empty when it is one. Checked in turn: the size, the echo of the request,
// version 3 or 4, mode 4, stratum 1-15 (a kiss code is named), leap indicator other than 3, a
// transmit time stamp, a receive time stamp not after it, root delay and root dispersion in
// [0, SntpMaxRootSeconds).
QString SntpReplyProblem(const QByteArray& datagram, quint64 requestTransmit);

// Offset and delay from the request's departure t1, its arrival at the server t2, the reply's
// departure t3 and its arrival back t4 (t1 and t4 by the local clock, t2 and t3 by the server's).
TSntpSample SntpSampleOf(qint64 t1Ns, qint64 t2Ns, qint64 t3Ns, qint64 t4Ns);

// Why a sample cannot be used, in French: a round trip not positive, or of SntpMaxDelaySeconds or
// more. Empty when it can.
QString SntpSampleProblem(const TSntpSample& sample);

// The result a datagram from the server gives: Rejected with the French reason (of the reply, then
// of its sample), or the sample.
TSntpResult SntpReadReply(const QByteArray& datagram, quint64 requestTransmit, qint64 t1Ns, qint64 t4Ns);

} // namespace velmo
