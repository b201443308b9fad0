#pragma once
// A file's bytes, read or replaced whole, with every failure of the system named in French.
#include "common/errors/error.h"
#include "common/file_stamp.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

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

// Replaces the file's content by the bytes: they are written to a new file beside it, synced to
// the disk and renamed over it, so that the old content stays whole on any failure, even after a
// crash. A link is followed and stays; the old file's permissions are kept (a private file's
// are 0600). Returns the stamp of what was written. Throws EFileError (FileUnwritable).
TFileStamp ReplaceFileBytes(const QString& path, const QByteArray& bytes, TFileAccess access = TFileAccess::Shared);

// Creates the file with the bytes, whole or not at all: they are written to a new file beside it,
// synced and linked to the name only if nothing holds that name yet. Returns the stamp of what was
// written; nothing, and nothing written, when the name is taken (a file, a folder or a link, even
// one that leads nowhere). Throws EFileError (FileUnwritable).
std::optional<TFileStamp> CreateFileBytes(const QString& path, const QByteArray& bytes,
                                          TFileAccess access = TFileAccess::Shared);

// The new files that saves (ReplaceFileBytes, CreateFileBytes) left in the folder when their
// writer was killed or crashed: a file of that naming only, which no living writer holds, is
// removed. Returns the names removed.
QStringList RemoveAbandonedSaves(const QString& folder);

} // namespace velmo
