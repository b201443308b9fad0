#pragma once
// What an FTP operation ended with, and the French sentences that tell the user.
#include <QString>

namespace velmo {

enum class TFtpFailure { None, NoHost, BadFolder, Resolve, Connect, Timeout, Login, TlsRequired, Certificate,
                         Tls, Denied, NotFound, Rename, Transfer, LocalFile, TooBig };

struct TFtpResult {
    TFtpFailure Failure = TFtpFailure::None;
    QString Detail;          // curl's own text, for the curious (not shown alone)
    bool TlsUsed = false;
    qint64 Size = -1;        // TooBig: the remote file's size in bytes when the server gave it, else -1
    // The temporary file a failed upload wrote and could not delete ("/contacts.dat.tmp"), else "".
    QString LeftOnServer = {};
    bool Ok() const { return Failure == TFtpFailure::None; }
};

// One French sentence per failure; empty for success.
QString FtpFailureText(const TFtpResult& result);
// The French sentence naming the temporary file left on the server; empty when none was.
QString LeftOnServerText(const TFtpResult& result);
// A size in bytes as Mo with one decimal, the French way: "60,2 Mo".
QString MegabytesText(qint64 bytes);

// The steps of a connection test, each true once it went well.
struct TFtpConnectionReport {
    bool Reached = false, LoggedIn = false, TlsUsed = false, FolderWritable = false;
    TFtpResult Result;       // the first failure met, None when all went well
};

// One French line per step ("Serveur joint : oui"), then the failure's sentence when there is one.
QString ConnectionReportText(const TFtpConnectionReport& report);

} // namespace velmo
