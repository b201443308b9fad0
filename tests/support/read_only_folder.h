#pragma once
// A temporary folder in which nothing can be created while the object lives, holding the files it
// was given. Permissions do not stop root, so for root it is a read-only file system of its own;
// for anyone else, a folder without write permission. Problem() says why it could not be made.
#include <QDir>
#include <QFile>
#include <QMap>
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
    // files: each file's name and bytes.
    explicit TReadOnlyFolder(const QMap<QString, QByteArray>& files = {})
    {
        if (!folder_.isValid())
            problem_ = "no temporary folder";
        else if (::geteuid() == 0)
            MountReadOnly(files);
        else if (!WriteFiles(files))
            problem_ = "the files could not be written";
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

    bool WriteFiles(const QMap<QString, QByteArray>& files) const
    {
        for (auto file = files.begin(); file != files.end(); ++file) {
            QFile out(folder_.filePath(file.key()));
            if (!out.open(QIODevice::WriteOnly) || out.write(file.value()) != file.value().size())
                return false;
        }
        return true;
    }

    // Mounted writable for the files, then made read-only.
    void MountReadOnly(const QMap<QString, QByteArray>& files)
    {
        const unsigned long flags = MS_NOSUID | MS_NODEV | MS_NOEXEC;
        if (::mount("velmo-test", Native().constData(), "tmpfs", flags, "size=64k,mode=0755") != 0) {
            problem_ = std::string("mounting a tmpfs failed: ") + std::strerror(errno);
            return;
        }
        mounted_ = true;
        if (!WriteFiles(files))
            problem_ = "the files could not be written";
        else if (::mount("velmo-test", Native().constData(), "tmpfs", flags | MS_REMOUNT | MS_RDONLY, nullptr) != 0)
            problem_ = std::string("making the tmpfs read-only failed: ") + std::strerror(errno);
    }

    QTemporaryDir folder_;
    std::string problem_;
    bool mounted_ = false;
};

} // namespace velmo
