#pragma once
// What a file held when the program last read or wrote it, so that a change made meanwhile by
// another writer (a second program, a sync tool, the user's text editor) is seen before a save
// would write over it.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

struct stat;

namespace velmo {

struct TFileStamp {
    bool Exists = false;
    quint64 Device = 0;
    quint64 Inode = 0;
    qint64 Size = 0;
    qint64 ModifiedNs = 0;
    // The change time of the file's inode: unlike the modification time, no writer can set it back.
    qint64 ChangedNs = 0;
    QByteArray Hash; // of the bytes (ContentHash)

    // The same status and the same bytes.
    bool operator==(const TFileStamp&) const = default;
};

// The hash that stamps keep of a file's bytes.
QByteArray ContentHash(const QByteArray& bytes);

// The stamp of a file whose status is known, holding those bytes.
TFileStamp StampOf(const struct stat& status, const QByteArray& bytes);
// The status of the file as it is now (links followed), without a hash.
TFileStamp StatusOf(const QString& path);
// The same file in the same state, by its status alone.
bool SameStatus(const TFileStamp& a, const TFileStamp& b);

// True when the file (links followed) still holds what the stamp saw: a missing file is still
// missing, an existing one has the same bytes. A file whose status changed but whose bytes did not
// (touched, or written again with the same bytes) is unchanged, and the stamp takes its new
// status. A file that cannot be read, or is over the limit, counts as changed.
bool FileUnchanged(const QString& path, TFileStamp& stamp, int maxMegabytes);

} // namespace velmo
