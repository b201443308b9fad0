// One program per folder: the lock is taken, taken over from a process that is gone, refused while
// another machine or a living program holds it, and a second start hands over through the socket.
#include "common/system/folder_instance.h"

#include "support/read_only_folder.h"

#include <QFile>
#include <QProcess>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace velmo {
namespace {

class FolderInstanceTest : public ::testing::Test {
protected:
    // A lock file as a program of that machine and process leaves it.
    void WriteLock(qint64 pid, const QString& host) const
    {
        QFile lock(TFolderInstance::LockFilePath(dir.path()));
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        lock.write(QByteArray::number(pid) + "\nvelmo\n" + host.toUtf8() + "\n");
    }
    QByteArray LockBytes() const
    {
        QFile lock(TFolderInstance::LockFilePath(dir.path()));
        return lock.open(QIODevice::ReadOnly) ? lock.readAll() : QByteArray();
    }

    QTemporaryDir dir;
};

// A process of this machine that has ended.
qint64 EndedProcess()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST_F(FolderInstanceTest, TheFirstHoldsTheFolderAndTakesOverALockLeftByAProcessThatIsGone)
{
    WriteLock(EndedProcess(), QSysInfo::machineHostName());
    TFolderInstance first(dir.path());
    EXPECT_EQ(first.Claim(0), TFolderClaim::Owner);
    EXPECT_TRUE(LockBytes().startsWith(QByteArray::number(QCoreApplication::applicationPid()) + '\n'));
    EXPECT_TRUE(QFile::exists(TFolderInstance::SocketPath(dir.path())));
}

TEST_F(FolderInstanceTest, AFolderHeldByAnotherMachineOrByAProgramThatDoesNotAnswerIsNotTaken)
{
    WriteLock(1, QStringLiteral("autre-machine"));
    const QByteArray other = LockBytes();
    TFolderInstance second(dir.path());
    EXPECT_EQ(second.Claim(0), TFolderClaim::HeldElsewhere);
    EXPECT_EQ(second.HolderHost(), QStringLiteral("autre-machine"));
    EXPECT_EQ(LockBytes(), other);

    // This process holds the lock without listening: a second claim waits, then gives up.
    ASSERT_TRUE(QFile::remove(TFolderInstance::LockFilePath(dir.path())));
    QLockFile held(TFolderInstance::LockFilePath(dir.path()));
    ASSERT_TRUE(held.tryLock(0));
    TFolderInstance third(dir.path());
    EXPECT_EQ(third.Claim(300), TFolderClaim::HeldElsewhere);
    EXPECT_EQ(third.HolderPid(), QCoreApplication::applicationPid());
}

TEST_F(FolderInstanceTest, AFolderThatCannotBeWrittenCannotBeLocked)
{
    const TReadOnlyFolder folder;
    if (!folder.Problem().empty())
        GTEST_SKIP() << folder.Problem();
    TFolderInstance instance(folder.Path());
    EXPECT_EQ(instance.Claim(0), TFolderClaim::Unlockable);
    EXPECT_TRUE(folder.Entries().isEmpty());
}

TEST_F(FolderInstanceTest, ASecondStartOfTheProgramAsksTheFirstToComeToTheFrontAndLeaves)
{
    TFolderInstance first(dir.path());
    ASSERT_EQ(first.Claim(0), TFolderClaim::Owner);
    bool raised = false;
    QEventLoop loop;
    QObject::connect(&first, &TFolderInstance::RaiseRequested, &loop, [&] {
        raised = true;
        loop.quit();
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    QProcess second;
    second.start(QStringLiteral(VELMO_BINARY), {QStringLiteral("--folder"), dir.path()});
    loop.exec();
    EXPECT_TRUE(raised);
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    // It wrote nothing: the folder holds the lock alone.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral(".velmo.lock")});
}

} // namespace
} // namespace velmo
