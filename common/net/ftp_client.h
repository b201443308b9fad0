#pragma once
// The FTP client of the online backup: uploads that never leave a truncated file in the place of
// the old one, nor a temporary one the server lets them delete, downloads into memory, and a
// connection test that says which step went wrong.
#include "common/blocking_wait.h"
#include "common/file_bytes.h"
#include "common/net/ftp_account.h"
#include "common/net/ftp_failure.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

namespace velmo {

// The largest file a download takes: what the program reads of a local file (MaxFileMegabytes).
inline constexpr qint64 MaxDownloadBytes = qint64(MaxFileMegabytes) * 1024 * 1024;

struct TFtpUpload {
    QString LocalPath;
    QString RemoteName;      // "contacts.dat"
};

class TFtpClient : public QObject {
    Q_OBJECT
public:
    explicit TFtpClient(QObject* parent = nullptr);
    ~TFtpClient() override;
    void SetTimeouts(const TFtpTimeouts& timeouts);
    // Each operation connects, logs in, works, disconnects, and returns when done. It runs from the
    // event loop through the client's TBlockingWait (what runs meanwhile is said there): an operation
    // asked for while another one of the client runs (Busy) fails at once, sending nothing.
    // Passive mode, binary type, no proxy; TLS with the server's certificate and name checked:
    // always, or whenever the server offers it when the account allows a plain login.
    // Upload: each file to a temporary remote name, then renamed over its final name; stops at the
    // first failure. A file whose STOR the server took and that then failed (the data connection
    // dropped, the rename refused, a timeout) has its temporary file deleted over a new connection,
    // bounded like the others; the result's LeftOnServer names it when that failed too. The local
    // files are only read.
    TFtpResult Upload(const TFtpAccount& account, const QList<TFtpUpload>& files);
    // Download: the remote file into data (empty on failure). A file of more than maxBytes fails
    // with TooBig: before it is sent when the server gives its size (kept in the result's Size),
    // else as soon as the bytes received pass the limit, so that no more is held.
    TFtpResult Download(const TFtpAccount& account, const QString& remoteName, QByteArray& data,
                        qint64 maxBytes = MaxDownloadBytes);
    // Reaches the server, logs in, says whether TLS is used, writes and deletes a small probe file in the folder.
    TFtpConnectionReport TestConnection(const TFtpAccount& account);
    bool Busy() const;

private:
    TFtpTimeouts timeouts_;
    TBlockingWait wait_;
};

} // namespace velmo
