#pragma once
// The server and the remote paths of an account, checked before any connection: a host text
// that names a server and a port, and remote names without control characters (no CR or LF
// can reach the server's command line).
#include "common/net/ftp_account.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace velmo {

struct TFtpServer {
    QString Host;            // a name or an address; an IPv6 address without its brackets
    int Port = 21;
};

// "host", "host:port", "[::1]", "[::1]:2121" or a bare IPv6 address; spaces around are ignored.
// Nothing when the text names no server or gives a port outside 1..65535.
std::optional<TFtpServer> ParseFtpServer(const QString& host);

// True when the text holds no control character (CR, LF, NUL...) and is not empty.
bool IsSafeRemoteText(const QString& text);

// The path the server sees: the normalized folder followed by the name.
QString RemotePath(const TFtpAccount& account, const QString& name);

// The ftp:// address of a remote path, every character of host and path passed as data (encoded).
// Empty when the address cannot be built.
QByteArray FtpUrl(const TFtpServer& server, const QString& remotePath);

} // namespace velmo
