#pragma once
// Where the contacts are kept online: the FTP server, the folder on it and the account, as the
// parameters tab gives them, and how long the client waits for the server.
#include <QString>

namespace velmo {

struct TFtpAccount {
    QString Host;            // "host" or "host:port" (port 21 by default), "[::1]:2121" for IPv6
    QString Folder;          // prefix of the remote names; "" reads as "/"; a missing final "/" is added
    QString Login;
    QString Password;
    // Without it the client never logs in without TLS (CURLUSESSL_ALL); with it, TLS is still used
    // whenever the server offers it (CURLUSESSL_TRY), and the login goes in the clear otherwise.
    bool AllowPlainLogin = false;
    QString CaFile;          // certificate authorities trusted instead of the system's (a test-only setting)
};

// The folder as the remote names are built from it: "" -> "/", "/backup" -> "/backup/",
// "backup" -> "backup/" (relative to the folder the server opens after the login).
QString NormalizedFtpFolder(const QString& folder);

// Every wait on the server is bounded. ConnectSeconds bounds the whole way to a logged-in session
// (connection, greeting, encryption, login); ResponseSeconds each reply of the server; StallSeconds
// a transfer during which no byte moves; TransferSeconds the whole of one transfer, login included
// (the largest file the program reads, 16 Mo, at less than 5 ko/s).
struct TFtpTimeouts {
    int ConnectSeconds = 15;
    int ResponseSeconds = 15;
    int StallSeconds = 30;
    int TransferSeconds = 3600;
};

} // namespace velmo
