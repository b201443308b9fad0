#pragma once
// A file's bytes, read or replaced whole, with every failure of the system named in French.
#include "common/errors/error.h"
#include "common/file_stamp.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace velmo {

// A file that cannot be read or written: TErrorCode::FileUnreadable or FileUnwritable, with the
// file's name and the French reason.
class EFileError : public EVelmoError {
public:
    using EVelmoError::EVelmoError;
    // The name of the file at path (without its folder) and the reason of the problem.
    EFileError(TErrorCode code, const QString& path, TFileProblem problem,
               const std::vector<std::string>& reasonValues = {});
};

// The reason of a failed write, from the system's error number (errno).
TFileProblem WriteProblemOf(int error);

// The largest file the program reads: its data files are a few kilobytes.
constexpr int MaxFileMegabytes = 16;

// Who may read a file the program writes. A private file (the address book, the agenda, the
// settings with their password) is the user's alone, mode 0600, from the first byte written;
// another keeps the permissions of the file it replaces, or gets the usual ones.
enum class TFileAccess { Shared, Private };

// The bytes of a regular file (links followed) of at most maxMegabytes Mo. Pipes, devices and
// sockets are refused without waiting for them, as is a file that grows past the limit while
// it is read. Throws EFileError (FileUnreadable).
QByteArray ReadFileBytes(const QString& path, int maxMegabytes = MaxFileMegabytes);
// The same, and the stamp of what was read.
QByteArray ReadFileBytes(const QString& path, TFileStamp& stamp, int maxMegabytes = MaxFileMegabytes);

class TNewFile; // a save's new file while it is written (file_bytes.cpp)

// The new file that replaces a file, made beside it, for a writer that needs a file name rather
// than bytes and for ReplaceFileBytes. It has a hidden name of the program's own
// (".<name>.velmo-<random>.tmp") and is locked while the object lives, so that RemoveAbandonedSaves
// removes it only when its writer was killed; it is removed with the object unless it replaced its
// target. A link is followed: the file it leads to is replaced and the link stays.
class TNewFileBeside {
public:
    // Creates the new, empty file in the folder of the file path leads to: the user's alone (0600)
    // for a private file, else with the permissions of the file it replaces (or the usual ones).
    // Refuses a target that is a folder or a file the user may not write. Throws EFileError
    // (FileUnwritable).
    explicit TNewFileBeside(const QString& path, TFileAccess access = TFileAccess::Shared);
    ~TNewFileBeside();
    TNewFileBeside(const TNewFileBeside&) = delete;
    TNewFileBeside& operator=(const TNewFileBeside&) = delete;

    // The new file's name, in the system's encoding (QFile::encodeName).
    const QByteArray& Name() const;
    // Writes the bytes after those written before. Throws EFileError (FileUnwritable).
    void Write(const QByteArray& bytes);
    // Syncs the new file to the disk and renames it over the target, so that the target holds its
    // old content or the new one, whole, even after a crash. Returns the status of what the target
    // holds now, without a hash (as StatusOf gives it). Throws EFileError (FileUnwritable).
    TFileStamp Replace();

private:
    QString path_;
    QByteArray target_; // the file path leads to, in the system's encoding
    std::unique_ptr<TNewFile> file_;
};

// Replaces the file's content by the bytes: they are written to a new file beside it, synced to
// the disk and renamed over it (TNewFileBeside), so that the old content stays whole on any
// failure, even after a crash. A link is followed and stays; the old file's permissions are kept
// (a private file's are 0600). Returns the stamp of what was written. Throws EFileError
// (FileUnwritable).
TFileStamp ReplaceFileBytes(const QString& path, const QByteArray& bytes, TFileAccess access = TFileAccess::Shared);

// Creates the file with the bytes, whole or not at all: they are written to a new file beside it,
// synced and linked to the name only if nothing holds that name yet. Returns the stamp of what was
// written; nothing, and nothing written, when the name is taken (a file, a folder or a link, even
// one that leads nowhere). Throws EFileError (FileUnwritable).
std::optional<TFileStamp> CreateFileBytes(const QString& path, const QByteArray& bytes,
                                          TFileAccess access = TFileAccess::Shared);

// Takes away the rights of the group and the others on an existing file (one written before the
// program kept it private, or copied in with the usual rights), a link being followed. True when
// the file is the user's alone now; false when it is missing or its rights cannot be changed.
bool MakeFilePrivate(const QString& path);

// The new files that saves (TNewFileBeside, ReplaceFileBytes, CreateFileBytes) left in the folder
// when their writer was killed or crashed: a file of that naming only, which no living writer
// holds, is removed. Returns the names removed.
QStringList RemoveAbandonedSaves(const QString& folder);

} // namespace velmo
