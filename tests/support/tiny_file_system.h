#pragma once
// A file system of 64 KiB in memory, mounted on a temporary folder while the object lives, to see
// what a save does when the device fills up. Mounting needs root; Problem() says why it could not.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

namespace velmo {

class TTinyFileSystem {
public:
    TTinyFileSystem()
    {
        if (::geteuid() != 0)
            problem_ = "mounting a file system needs root";
        else if (!folder_.isValid())
            problem_ = "no temporary folder";
        else if (::mount("velmo-test", Native().constData(), "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC,
                         "size=64k,mode=0700")
                 != 0)
            problem_ = std::string("mounting a tmpfs failed: ") + std::strerror(errno);
        else
            mounted_ = true;
    }
    ~TTinyFileSystem()
    {
        if (mounted_ && ::umount(Native().constData()) != 0)
            ::umount2(Native().constData(), MNT_DETACH);
    }
    TTinyFileSystem(const TTinyFileSystem&) = delete;
    TTinyFileSystem& operator=(const TTinyFileSystem&) = delete;

    // Why it could not be mounted; empty when it is.
    const std::string& Problem() const { return problem_; }
    QString Path(const char* name) const { return folder_.filePath(QString::fromLatin1(name)); }
    // The mount point, ending with '/', as a program folder.
    QString Folder() const { return folder_.path() + u'/'; }
    QStringList Entries() const { return QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden); }

private:
    QByteArray Native() const { return QFile::encodeName(folder_.path()); }

    QTemporaryDir folder_;
    std::string problem_;
    bool mounted_ = false;
};

// Writes to a new file until the system says that no space is left, then gives back `spare`
// bytes (whole pages), so that a later write fails part of the way through.
inline void Fill(const QString& path, off_t spare = 0)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(descriptor, 0) << std::strerror(errno);
    const QByteArray block(4096, 'x');
    off_t size = 0;
    for (ssize_t written = 0; (written = ::write(descriptor, block.constData(), block.size())) > 0;)
        size += written;
    const int error = errno;
    const bool gaveBack = ::ftruncate(descriptor, size > spare ? size - spare : 0) == 0;
    ::close(descriptor);
    ASSERT_EQ(error, ENOSPC) << std::strerror(error);
    ASSERT_TRUE(gaveBack) << std::strerror(errno);
}

} // namespace velmo
