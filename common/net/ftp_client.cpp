#include "common/net/ftp_client.h"

#include "common/net/curl_event_loop.h"
#include "common/net/ftp_address.h"
#include "common/net/ftp_transfer.h"

#include <QBuffer>
#include <QFile>
#include <QRandomGenerator>

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace velmo {

namespace {

// Where a failure was met, which changes what some of curl's codes mean.
enum class TStep { Upload, Download, Probe };

void InitCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

TFtpResult Failed(TFtpFailure failure, const QString& detail = {})
{
    return TFtpResult{failure, detail, false};
}

TFtpFailure FailureOf(CURLcode code, TStep step)
{
    switch (code) {
    case CURLE_OK:
        return TFtpFailure::None;
    case CURLE_URL_MALFORMAT:
        return TFtpFailure::BadFolder;
    case CURLE_COULDNT_RESOLVE_HOST:
        return TFtpFailure::Resolve;
    case CURLE_COULDNT_CONNECT:
        return TFtpFailure::Connect;
    case CURLE_OPERATION_TIMEDOUT:
        return TFtpFailure::Timeout;
    case CURLE_LOGIN_DENIED:
    case CURLE_FTP_WEIRD_PASS_REPLY:
        return TFtpFailure::Login;
    case CURLE_USE_SSL_FAILED:
        return TFtpFailure::TlsRequired;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
        return TFtpFailure::Certificate;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_SHUTDOWN_FAILED:
        return TFtpFailure::Tls;
    case CURLE_UPLOAD_FAILED:
    case CURLE_REMOTE_ACCESS_DENIED:
        return step == TStep::Download ? TFtpFailure::NotFound : TFtpFailure::Denied;
    case CURLE_REMOTE_FILE_NOT_FOUND:
    case CURLE_FTP_COULDNT_RETR_FILE:
        return TFtpFailure::NotFound;
    case CURLE_QUOTE_ERROR:
        return TFtpFailure::Rename;
    case CURLE_READ_ERROR:
        return TFtpFailure::LocalFile;
    default:
        return TFtpFailure::Transfer;
    }
}

TFtpResult ResultOf(CURLcode code, TStep step, const TFtpTransfer& transfer)
{
    if (code == CURLE_OK)
        return TFtpResult{TFtpFailure::None, {}, transfer.TlsAccepted()};
    if (transfer.TooBig(code))
        return TFtpResult{TFtpFailure::TooBig, transfer.Detail(code), transfer.TlsAccepted(),
                          transfer.AnnouncedSize()};
    const TFtpFailure failure = transfer.LocalFileFailed() ? TFtpFailure::LocalFile : FailureOf(code, step);
    const bool tls = transfer.TlsAccepted() && failure != TFtpFailure::Certificate && failure != TFtpFailure::Tls;
    return TFtpResult{failure, transfer.Detail(code), tls};
}

// The server's address, or the failure that keeps the operation from connecting at all.
struct TTarget {
    TFtpServer Server;
    TFtpResult Refusal;
};

TTarget TargetOf(const TFtpAccount& account, const QStringList& remoteNames)
{
    const auto server = ParseFtpServer(account.Host);
    if (!server)
        return {{}, Failed(TFtpFailure::NoHost)};
    const bool folderSafe = account.Folder.isEmpty() || IsSafeRemoteText(account.Folder);
    for (const QString& name : remoteNames)
        if (!folderSafe || !IsSafeRemoteText(name) || FtpUrl(*server, RemotePath(account, name)).isEmpty())
            return {*server, Failed(TFtpFailure::BadFolder)};
    return {*server, {}};
}

QString AlreadyBusy()
{
    return QStringLiteral("une opération FTP est déjà en cours");
}

// A file is written under this name first, then renamed over its own.
QString TemporaryName(const QString& name)
{
    return name + QStringLiteral(".tmp");
}

// The commands that put the written file in the place of the old one.
QList<QByteArray> RenameOver(const QString& temporary, const QString& path)
{
    return {"RNFR " + temporary.toUtf8(), "RNTO " + path.toUtf8()};
}

// Deletes a remote file over a connection of its own (the failed one may be unusable); true when done.
bool Deleted(const TFtpAccount& account, const TFtpTimeouts& timeouts, const TFtpServer& server, const QString& path,
             TCurlEventLoop& loop)
{
    TFtpTransfer transfer(account, timeouts);
    transfer.Aim(FtpUrl(server, QString()));
    transfer.CommandsOnly({"DELE " + path.toUtf8()});
    return transfer.Run(loop) == CURLE_OK;
}

QString ProbeName()
{
    return QStringLiteral(".velmo-essai-%1.tmp").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
}

} // namespace

TFtpClient::TFtpClient(QObject* parent) : QObject(parent)
{
    InitCurlOnce();
}

TFtpClient::~TFtpClient() = default;

void TFtpClient::SetTimeouts(const TFtpTimeouts& timeouts)
{
    timeouts_ = timeouts;
}

bool TFtpClient::Busy() const
{
    return wait_.Running();
}

TFtpResult TFtpClient::Upload(const TFtpAccount& account, const QList<TFtpUpload>& files)
{
    if (Busy())
        return Failed(TFtpFailure::Transfer, AlreadyBusy());
    QStringList names;
    for (const TFtpUpload& file : files)
        names << file.RemoteName << TemporaryName(file.RemoteName);
    const TTarget target = TargetOf(account, names);
    if (!target.Refusal.Ok())
        return target.Refusal;
    // Every local file is opened before connecting: a missing one sends nothing.
    std::vector<std::unique_ptr<QFile>> sources;
    for (const TFtpUpload& file : files) {
        sources.push_back(std::make_unique<QFile>(file.LocalPath));
        if (!sources.back()->open(QIODevice::ReadOnly))
            return Failed(TFtpFailure::LocalFile, sources.back()->errorString());
    }
    TCurlEventLoop loop(wait_);
    TFtpTransfer transfer(account, timeouts_);
    TFtpResult result;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString path = RemotePath(account, files[i].RemoteName);
        const QString temporary = TemporaryName(path);
        transfer.Aim(FtpUrl(target.Server, temporary));
        transfer.Send(*sources[static_cast<size_t>(i)]);
        transfer.Then(RenameOver(temporary, path));
        result = ResultOf(transfer.Run(loop), TStep::Upload, transfer);
        if (!result.Ok()) {
            // Once the server took the STOR, the temporary file is this upload's own.
            if (transfer.StoreAccepted() && !Deleted(account, timeouts_, target.Server, temporary, loop))
                result.LeftOnServer = temporary;
            return result;
        }
    }
    return result;
}

TFtpResult TFtpClient::Download(const TFtpAccount& account, const QString& remoteName, QByteArray& data,
                                qint64 maxBytes)
{
    data.clear();
    if (Busy())
        return Failed(TFtpFailure::Transfer, AlreadyBusy());
    const TTarget target = TargetOf(account, {remoteName});
    if (!target.Refusal.Ok())
        return target.Refusal;
    TCurlEventLoop loop(wait_);
    TFtpTransfer transfer(account, timeouts_);
    transfer.Aim(FtpUrl(target.Server, RemotePath(account, remoteName)));
    transfer.Receive(data, maxBytes);
    const TFtpResult result = ResultOf(transfer.Run(loop), TStep::Download, transfer);
    if (!result.Ok())
        data.clear();
    return result;
}

TFtpConnectionReport TFtpClient::TestConnection(const TFtpAccount& account)
{
    TFtpConnectionReport report;
    if (Busy()) {
        report.Result = Failed(TFtpFailure::Transfer, AlreadyBusy());
        return report;
    }
    const QString name = ProbeName();
    const TTarget target = TargetOf(account, {name, TemporaryName(name)});
    if (!target.Refusal.Ok()) {
        report.Result = target.Refusal;
        return report;
    }
    TCurlEventLoop loop(wait_);
    // The probe goes the way of an upload: written under a temporary name, renamed, then deleted.
    const QString path = RemotePath(account, name);
    const QString temporary = TemporaryName(path);
    QByteArray probeBytes("Velmo\r\n");
    QBuffer probe(&probeBytes);
    probe.open(QIODevice::ReadOnly);
    TFtpTransfer transfer(account, timeouts_);
    transfer.Aim(FtpUrl(target.Server, temporary));
    transfer.Send(probe);
    transfer.Then(RenameOver(temporary, path) << "DELE " + path.toUtf8());
    const CURLcode code = transfer.Run(loop);
    report.Result = ResultOf(code, TStep::Probe, transfer);
    report.Reached = transfer.Reached();
    report.LoggedIn = transfer.LoggedIn();
    report.TlsUsed = report.Result.TlsUsed;
    // The rename or the deletion comes after the probe was written.
    report.FolderWritable = code == CURLE_OK || code == CURLE_QUOTE_ERROR;
    return report;
}

} // namespace velmo
