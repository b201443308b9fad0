#pragma once
// The server and the remote paths of an account, checked before any connection: a host text
// that names a server and a port, and remote names without control characters (no CR or LF
// can reach the server's command line); and an address as users paste it.
#include "common/net/ftp_account.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace velmo {

struct TFtpServer {
    QString Host;            // a name or an address; an IPv6 address without its brackets
    int Port = 21;
};

// "host", "host:port", "[::1]", "[::1]:2121" or a bare IPv6 address, each also after "ftp://" or
// "ftps://" (any case) and before one "/"; spaces around are ignored. Nothing when the text names
// no server, gives a port outside 1..65535, another scheme, a folder or a login.
std::optional<TFtpServer> ParseFtpServer(const QString& host);

// What an address pasted whole gives to the parameters page.
struct TPastedFtpAddress {
    QString Host;             // "host" or "host:port" or "[v6]:port", as the server field keeps it
    QString Folder;           // the path after the host, "" when none, e.g. "/sauvegardes/"
    QString Login;            // from "user:password@" when pasted, percent-decoded
    QString Password;
    bool TlsRequired = false; // "ftps://"
};

// "ftp://moi:secret@ftp.exemple.fr:2121/sauvegardes/", the same after "ftps://" or without a
// scheme, or any text ParseFtpServer takes. Nothing when the text names no server, has another
// scheme, a space, a query or a fragment, or decodes to a control character.
std::optional<TPastedFtpAddress> ReadPastedFtpAddress(const QString& text);

// The text with any "user:password@" taken out, everything else kept as typed: what the page may
// store of the server field. In a text that is no address, everything up to its last "@" after the
// scheme goes, since a password there may hold a "/".
QString WithoutCredentials(const QString& text);

// True when the text holds no control character (CR, LF, NUL...) and is not empty.
bool IsSafeRemoteText(const QString& text);

// The path the server sees: the normalized folder followed by the name.
QString RemotePath(const TFtpAccount& account, const QString& name);

// The ftp:// address of a remote path, every character of host and path passed as data (encoded).
// Empty when the address cannot be built.
QByteArray FtpUrl(const TFtpServer& server, const QString& remotePath);

} // namespace velmo
