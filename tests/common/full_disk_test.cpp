// Saving on a file system that is really full: the save fails with a French reason and the old
// file stays, byte for byte. The test mounts a tiny file system of its own, which needs root.
#include "common/errors/error_message.h"
#include "common/text_file.h"
#include "support/qstring_printer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

namespace velmo {
namespace {

// A 64 KiB file system in memory, mounted on a temporary folder while the object lives.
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
    QStringList Entries() const { return QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden); }

private:
    QByteArray Native() const { return QFile::encodeName(folder_.path()); }

    QTemporaryDir folder_;
    std::string problem_;
    bool mounted_ = false;
};

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes to a new file until the system says that no space is left.
void Fill(const QString& path)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(descriptor, 0) << std::strerror(errno);
    const QByteArray block(4096, 'x');
    while (::write(descriptor, block.constData(), block.size()) > 0) {
    }
    const int error = errno;
    ::close(descriptor);
    ASSERT_EQ(error, ENOSPC) << std::strerror(error);
}

TEST(FullDisk, ASaveThatDoesNotFitSaysSoAndKeepsTheOldFile)
{
    const TTinyFileSystem disk;
    if (!disk.Problem().empty())
        GTEST_SKIP() << "needs a full file system of its own: " << disk.Problem();
    const QString path = disk.Path("Famille.fet");
    const QByteArray old("0101=Jour de l'an\r\n1225=No\xebl\r\n");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(old), old.size());
    }
    ASSERT_NO_FATAL_FAILURE(Fill(disk.Path("remplissage")));

    // A few kilobytes, well below the buffers of the system and of Qt, as the program's files are.
    const QStringList lines(200, QStringLiteral("0214=Saint-Valentin"));
    try {
        WriteTextLines(path, lines);
        ADD_FAILURE() << "saved on a full disk";
    } catch (const EFileError& error) {
        EXPECT_EQ(ErrorMessage(error), "Impossible d'écrire le fichier Famille.fet : disque plein");
    }
    EXPECT_EQ(Bytes(path), old);
    EXPECT_EQ(disk.Entries(), (QStringList{QStringLiteral("Famille.fet"), QStringLiteral("remplissage")}));

    // With room again, the same save goes through.
    ASSERT_TRUE(QFile::remove(disk.Path("remplissage")));
    WriteTextLines(path, lines);
    EXPECT_EQ(ReadTextLines(path), lines);
}

} // namespace
} // namespace velmo
