#include "common/file_stamp.h"

#include "common/file_bytes.h"

#include <QCryptographicHash>
#include <QFile>

#include <cerrno>
#include <sys/stat.h>

namespace velmo {

QByteArray ContentHash(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Blake2b_256);
}

TFileStamp StampOf(const struct stat& status, const QByteArray& bytes)
{
    TFileStamp stamp;
    stamp.Exists = true;
    stamp.Device = status.st_dev;
    stamp.Inode = status.st_ino;
    stamp.Size = status.st_size;
    stamp.ModifiedNs = qint64(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
    stamp.ChangedNs = qint64(status.st_ctim.tv_sec) * 1'000'000'000 + status.st_ctim.tv_nsec;
    stamp.Hash = ContentHash(bytes);
    return stamp;
}

TFileStamp StatusOf(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    TFileStamp stamp = StampOf(status, {});
    stamp.Hash.clear();
    return stamp;
}

bool SameStatus(const TFileStamp& a, const TFileStamp& b)
{
    return a.Exists == b.Exists && a.Device == b.Device && a.Inode == b.Inode && a.Size == b.Size &&
           a.ModifiedNs == b.ModifiedNs && a.ChangedNs == b.ChangedNs;
}

bool FileUnchanged(const QString& path, TFileStamp& stamp, int maxMegabytes)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return !stamp.Exists && errno == ENOENT;
    if (!stamp.Exists)
        return false;
    TFileStamp now = StampOf(status, {});
    if (SameStatus(now, stamp) && !stamp.Hash.isEmpty())
        return true;
    if (now.Size != stamp.Size)
        return false;
    try {
        ReadFileBytes(path, now, maxMegabytes);
    } catch (const std::exception&) {
        return false;
    }
    if (now.Hash != stamp.Hash)
        return false;
    stamp = now;
    return true;
}

} // namespace velmo
