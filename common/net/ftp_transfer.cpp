#include "common/net/ftp_transfer.h"

#include <cstring>

namespace velmo {

namespace {

// The reply code of a last reply line ("230 Connecté"), 0 for a continuation line ("230-Bienvenue").
int ReplyCode(const char* text, size_t length)
{
    if (length < 4 || text[3] != ' ')
        return 0;
    int code = 0;
    for (int i = 0; i < 3; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return 0;
        code = code * 10 + (text[i] - '0');
    }
    return code;
}

// The size of a reply to SIZE ("213 1024"), -1 when the text holds none.
qint64 ReplySize(const char* text, size_t length)
{
    bool ok = false;
    const qint64 size = QByteArray(text + 4, static_cast<qsizetype>(length - 4)).trimmed().toLongLong(&ok);
    return ok && size >= 0 ? size : -1;
}

constexpr int TransferStartingReply = 125;
constexpr int OpeningDataReply = 150;
constexpr int FileStatusReply = 213;
constexpr int GreetingReply = 220;
constexpr int LoggedInReply = 230;
constexpr int TlsAcceptedReply = 234;

} // namespace

TFtpTransfer::TFtpTransfer(const TFtpAccount& account, const TFtpTimeouts& timeouts)
    : easy_(curl_easy_init()), login_(account.Login.toUtf8()), password_(account.Password.toUtf8()),
      caFile_(account.CaFile.toLocal8Bit()), within_(timeouts.TransferSeconds)
{
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(easy_, CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(easy_, CURLOPT_USERNAME, login_.constData());
    curl_easy_setopt(easy_, CURLOPT_PASSWORD, password_.constData());
    curl_easy_setopt(easy_, CURLOPT_PROXY, "");
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    // One connection per transfer: a control connection kept for the next file made the next data
    // connection fail at once now and then, and some servers refuse TLS data connections that do
    // not resume the session of a reused control connection.
    curl_easy_setopt(easy_, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(easy_, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(easy_, CURLOPT_VERBOSE, 0L);
    curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, error_);
    // The names are passed whole: no CWD walk, and never composed into other commands.
    curl_easy_setopt(easy_, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_NOCWD));
    curl_easy_setopt(easy_, CURLOPT_FTPPORT, nullptr);
    curl_easy_setopt(easy_, CURLOPT_TRANSFERTEXT, 0L);
    curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT, static_cast<long>(timeouts.ConnectSeconds));
    curl_easy_setopt(easy_, CURLOPT_SERVER_RESPONSE_TIMEOUT, static_cast<long>(timeouts.ResponseSeconds));
    curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_TIME, static_cast<long>(timeouts.StallSeconds));
    curl_easy_setopt(easy_, CURLOPT_USE_SSL,
                     static_cast<long>(account.AllowPlainLogin ? CURLUSESSL_TRY : CURLUSESSL_ALL));
    curl_easy_setopt(easy_, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile_.isEmpty()) {
        curl_easy_setopt(easy_, CURLOPT_CAINFO, caFile_.constData());
        curl_easy_setopt(easy_, CURLOPT_CAPATH, nullptr);
    }
    curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &TFtpTransfer::OnReply);
    curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
}

TFtpTransfer::~TFtpTransfer()
{
    curl_easy_cleanup(easy_);
    curl_slist_free_all(commands_);
}

void TFtpTransfer::Aim(const QByteArray& url)
{
    url_ = url;
    curl_easy_setopt(easy_, CURLOPT_URL, url_.constData());
}

void TFtpTransfer::Send(QIODevice& source)
{
    source_ = &source;
    curl_easy_setopt(easy_, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(easy_, CURLOPT_READFUNCTION, &TFtpTransfer::OnRead);
    curl_easy_setopt(easy_, CURLOPT_READDATA, this);
    curl_easy_setopt(easy_, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(source.size()));
}

void TFtpTransfer::Receive(QByteArray& sink, qint64 limit)
{
    sink_ = &sink;
    limit_ = limit;
    curl_easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limit));
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &TFtpTransfer::OnWrite);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
}

void TFtpTransfer::Then(const QList<QByteArray>& commands)
{
    SetCommands(CURLOPT_POSTQUOTE, commands);
}

void TFtpTransfer::CommandsOnly(const QList<QByteArray>& commands)
{
    curl_easy_setopt(easy_, CURLOPT_NOBODY, 1L);
    SetCommands(CURLOPT_QUOTE, commands);
}

void TFtpTransfer::SetCommands(CURLoption option, const QList<QByteArray>& commands)
{
    curl_easy_setopt(easy_, CURLOPT_QUOTE, nullptr);
    curl_easy_setopt(easy_, CURLOPT_POSTQUOTE, nullptr);
    curl_slist_free_all(commands_);
    commands_ = nullptr;
    for (const QByteArray& command : commands)
        commands_ = curl_slist_append(commands_, command.constData());
    curl_easy_setopt(easy_, option, commands_);
}

CURLcode TFtpTransfer::Run(TCurlEventLoop& loop)
{
    storeAccepted_ = false;
    return loop.Run(easy_, within_);
}

bool TFtpTransfer::Reached() const
{
    curl_off_t connectMicroseconds = 0;
    curl_easy_getinfo(easy_, CURLINFO_CONNECT_TIME_T, &connectMicroseconds);
    return greeted_ || connectMicroseconds > 0;
}

QString TFtpTransfer::Detail(CURLcode code) const
{
    const QString text = QString::fromUtf8(error_).trimmed();
    return text.isEmpty() ? QString::fromUtf8(curl_easy_strerror(code)) : text;
}

size_t TFtpTransfer::OnReply(char* text, size_t size, size_t count, void* self)
{
    auto* transfer = static_cast<TFtpTransfer*>(self);
    switch (ReplyCode(text, size * count)) {
    case TransferStartingReply:
    case OpeningDataReply:
        if (transfer->source_)
            transfer->storeAccepted_ = true;
        break;
    case FileStatusReply:
        if (transfer->sink_)
            transfer->announcedSize_ = ReplySize(text, size * count);
        break;
    case GreetingReply:
        transfer->greeted_ = true;
        break;
    case LoggedInReply:
        transfer->loggedIn_ = true;
        break;
    case TlsAcceptedReply:
        transfer->tlsAccepted_ = true;
        break;
    default:
        break;
    }
    return size * count;
}

size_t TFtpTransfer::OnRead(char* buffer, size_t size, size_t count, void* self)
{
    auto* transfer = static_cast<TFtpTransfer*>(self);
    const qint64 read = transfer->source_->read(buffer, static_cast<qint64>(size * count));
    if (read < 0) {
        transfer->localFileFailed_ = true;
        return CURL_READFUNC_ABORT;
    }
    return static_cast<size_t>(read);
}

size_t TFtpTransfer::OnWrite(char* text, size_t size, size_t count, void* self)
{
    auto* transfer = static_cast<TFtpTransfer*>(self);
    const qint64 length = static_cast<qint64>(size * count);
    if (transfer->sink_->size() + length > transfer->limit_) {
        transfer->tooBig_ = true;
        return 0;
    }
    transfer->sink_->append(text, length);
    return size * count;
}

} // namespace velmo
