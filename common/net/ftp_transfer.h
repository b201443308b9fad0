#pragma once
// The transfers of one FTP operation: a curl handle set up for the account (passive, binary, no
// proxy, TLS always or, when the account allows a plain login, whenever offered, bounded waits),
// and what the server answered on the way. The handle serves the transfers one after the other,
// each on a connection of its own.
#include "common/net/curl_event_loop.h"
#include "common/net/ftp_account.h"

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QString>

#include <curl/curl.h>

#include <chrono>

namespace velmo {

class TFtpTransfer {
public:
    TFtpTransfer(const TFtpAccount& account, const TFtpTimeouts& timeouts);
    ~TFtpTransfer();
    TFtpTransfer(const TFtpTransfer&) = delete;
    TFtpTransfer& operator=(const TFtpTransfer&) = delete;

    // The remote file of the next transfer.
    void Aim(const QByteArray& url);
    // Stores the bytes of the device at the address.
    void Send(QIODevice& source);
    // Keeps the bytes of the remote file, failing past the limit: before any byte when the server
    // gives a larger size, else as soon as the bytes received pass it.
    void Receive(QByteArray& sink, qint64 limit);
    // Commands sent once the transfer succeeded, each one failing the whole when refused; they
    // replace those of the previous transfer.
    void Then(const QList<QByteArray>& commands);
    // No file moves: the commands are sent once logged in, each one failing the whole when refused.
    void CommandsOnly(const QList<QByteArray>& commands);

    // The transfer, bounded as a whole by the timeouts' TransferSeconds.
    CURLcode Run(TCurlEventLoop& loop);

    // The TCP connection was made or the server greeted.
    bool Reached() const;
    bool LoggedIn() const { return loggedIn_; }
    // The server accepted to go over to TLS (the handshake may still have failed).
    bool TlsAccepted() const { return tlsAccepted_; }
    bool LocalFileFailed() const { return localFileFailed_; }
    // The server took the STOR of the last transfer (its preliminary reply): the remote file was
    // created or emptied, whatever came next.
    bool StoreAccepted() const { return storeAccepted_; }
    // The file received was larger than the limit.
    bool TooBig(CURLcode code) const { return code == CURLE_FILESIZE_EXCEEDED || tooBig_; }
    // The size the server gave for the file received (its reply to SIZE), -1 when it gave none.
    qint64 AnnouncedSize() const { return announcedSize_; }
    // curl's text of the failure.
    QString Detail(CURLcode code) const;

private:
    static size_t OnReply(char* text, size_t size, size_t count, void* self);
    static size_t OnRead(char* buffer, size_t size, size_t count, void* self);
    static size_t OnWrite(char* text, size_t size, size_t count, void* self);
    void SetCommands(CURLoption option, const QList<QByteArray>& commands);

    CURL* easy_;
    curl_slist* commands_ = nullptr;
    QByteArray url_, login_, password_, caFile_;
    char error_[CURL_ERROR_SIZE] = {};
    QIODevice* source_ = nullptr;
    QByteArray* sink_ = nullptr;
    qint64 limit_ = 0;
    std::chrono::seconds within_;
    bool greeted_ = false;
    bool loggedIn_ = false;
    bool tlsAccepted_ = false;
    bool localFileFailed_ = false;
    bool storeAccepted_ = false;
    bool tooBig_ = false;
    qint64 announcedSize_ = -1;
};

} // namespace velmo
