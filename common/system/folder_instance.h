#pragma once
// One program per folder. The window takes a lock in its program folder (a lock file, whose lock a
// dead process no longer holds) and listens on a local socket of the user's own; a second window
// started on the same folder finds the lock taken, asks the first through that socket to come to
// the front, and leaves without touching any file.
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLockFile;

namespace velmo {

enum class TFolderClaim {
    Owner,      // this program holds the folder
    HandedOver, // a program of this machine holds it and was asked to come to the front
    HeldElsewhere, // held by a program of another machine (a shared folder), or one that does not answer
    Unlockable, // the lock cannot be taken at all: the folder cannot be written
};

class TFolderInstance : public QObject {
    Q_OBJECT
public:
    // folder: the program folder, which exists.
    explicit TFolderInstance(const QString& folder, QObject* parent = nullptr);
    ~TFolderInstance() override;

    // Tries to hold the folder, or to hand over to the program that holds it, waiting at most
    // waitMs for that program to answer (it may still be starting).
    TFolderClaim Claim(int waitMs);
    // Who holds the folder, after a claim that found it held: the machine's name and the process.
    const QString& HolderHost() const { return holderHost_; }
    qint64 HolderPid() const { return holderPid_; }

    // False, after a claim that made this program the owner, when a second start cannot reach it
    // (no runtime folder, no socket).
    bool Listening() const { return listening_; }

    // Asks the program that listens for the folder to come to the front: false at once when none
    // listens; else true when it answers within waitMs.
    static bool AskToRaise(const QString& folder, int waitMs);

    // The lock file of a folder: ".velmo.lock".
    static QString LockFilePath(const QString& folder);
    // The local socket of a folder, in the user's runtime folder, named after the folder's real path;
    // empty when there is no runtime folder.
    static QString SocketPath(const QString& folder);

signals:
    // A second start asked this program to come to the front.
    void RaiseRequested();

private:
    bool Listen();
    void Answer();

    QString folder_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer* server_ = nullptr;
    QString holderHost_;
    qint64 holderPid_ = 0;
    bool listening_ = false;
};

} // namespace velmo
