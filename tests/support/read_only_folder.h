#pragma once
// A temporary folder in which nothing can be created while the object lives. Permissions do not
// stop root, so for root it is a read-only file system of its own; for anyone else, a folder
// without write permission. Problem() says why it could not be made.
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmo {

class TReadOnlyFolder {
public:
    TReadOnlyFolder()
    {
        if (!folder_.isValid())
            problem_ = "no temporary folder";
        else if (::geteuid() == 0)
            MountReadOnly();
        else if (::chmod(Native().constData(), 0500) != 0)
            problem_ = std::string("chmod failed: ") + std::strerror(errno);
    }
    ~TReadOnlyFolder()
    {
        if (mounted_ && ::umount(Native().constData()) != 0)
            ::umount2(Native().constData(), MNT_DETACH);
        if (folder_.isValid())
            ::chmod(Native().constData(), 0700); // so that the temporary folder can be removed
    }
    TReadOnlyFolder(const TReadOnlyFolder&) = delete;
    TReadOnlyFolder& operator=(const TReadOnlyFolder&) = delete;

    // Why it could not be made; empty when it is.
    const std::string& Problem() const { return problem_; }
    QString Path() const { return folder_.path(); }
    QStringList Entries() const
    {
        return QDir(folder_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

private:
    QByteArray Native() const { return QFile::encodeName(folder_.path()); }

    void MountReadOnly()
    {
        if (::mount("velmo-test", Native().constData(), "tmpfs", MS_RDONLY | MS_NOSUID | MS_NODEV | MS_NOEXEC,
                    "size=64k,mode=0755")
            != 0)
            problem_ = std::string("mounting a read-only tmpfs failed: ") + std::strerror(errno);
        else
            mounted_ = true;
    }

    QTemporaryDir folder_;
    std::string problem_;
    bool mounted_ = false;
};

} // namespace velmo
