#include "common/system/folder_instance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>

#include <algorithm>

namespace velmo {

namespace {

const QByteArray RaiseRequest = "raise\n";
const QByteArray RaiseAnswer = "ok\n";
constexpr int RetryMs = 100;

} // namespace

TFolderInstance::TFolderInstance(const QString& folder, QObject* parent) : QObject(parent), folder_(folder) {}

TFolderInstance::~TFolderInstance() = default;

QString TFolderInstance::LockFilePath(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral(".velmo.lock"));
}

QString TFolderInstance::SocketPath(const QString& folder)
{
    const QString real = QFileInfo(folder).canonicalFilePath();
    const QByteArray hash = QCryptographicHash::hash((real.isEmpty() ? folder : real).toUtf8(), QCryptographicHash::Blake2b_256);
    // Qt makes the runtime folder the user's own (0700) when the session gives none.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        return {};
    return runtime + QStringLiteral("/velmo-") + QString::fromLatin1(hash.left(12).toHex()) + QStringLiteral(".socket");
}

TFolderClaim TFolderInstance::Claim(int waitMs)
{
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        lock_ = std::make_unique<QLockFile>(LockFilePath(folder_));
        // Held for as long as the window lives; a lock left by a process that is gone is taken over.
        lock_->setStaleLockTime(0);
        if (lock_->tryLock(0)) {
            listening_ = Listen();
            return TFolderClaim::Owner;
        }
        const QLockFile::LockError error = lock_->error();
        QString application;
        lock_->getLockInfo(&holderPid_, &holderHost_, &application);
        lock_.reset();
        if (error != QLockFile::LockFailedError)
            return TFolderClaim::Unlockable;
        // A lock file still being written names no machine yet.
        if (!holderHost_.isEmpty() && holderHost_ != QSysInfo::machineHostName())
            return TFolderClaim::HeldElsewhere;
        if (AskToRaise(folder_, int(deadline.remainingTime())))
            return TFolderClaim::HandedOver;
        // The holder may be starting, or ending: its lock is tried again until the wait is over.
        if (deadline.hasExpired())
            return TFolderClaim::HeldElsewhere;
        QThread::msleep(RetryMs);
    }
}

bool TFolderInstance::Listen()
{
    const QString path = SocketPath(folder_);
    if (path.isEmpty())
        return false;
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &TFolderInstance::Answer);
    // Whoever listened there before held the lock this program now holds: that program is gone.
    QLocalServer::removeServer(path);
    return server_->listen(path);
}

bool TFolderInstance::AskToRaise(const QString& folder, int waitMs)
{
    const QString path = SocketPath(folder);
    if (path.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(RetryMs))
        return false;
    // The program may still be starting: it answers once its message loop runs.
    const QDeadlineTimer deadline(std::max(waitMs, RetryMs));
    socket.write(RaiseRequest);
    if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
        return false;
    while (!socket.canReadLine() && socket.waitForReadyRead(int(deadline.remainingTime()))) {
    }
    return socket.readLine() == RaiseAnswer;
}

void TFolderInstance::Answer()
{
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        const auto respond = [this, socket] {
            if (!socket->canReadLine())
                return;
            if (socket->readLine() == RaiseRequest) {
                socket->write(RaiseAnswer);
                socket->flush();
                emit RaiseRequested();
            }
            socket->disconnectFromServer();
        };
        connect(socket, &QLocalSocket::readyRead, this, respond);
        respond(); // what arrived with the connection
    }
}

} // namespace velmo
