#include "common/file_bytes.h"

#include "common/errors/error_message.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmo {

namespace {

constexpr qint64 BytesPerMegabyte = 1024 * 1024;
constexpr qint64 ReadChunk = 64 * 1024;
constexpr int MaxLinkDepth = 40;
constexpr int NewFileAttempts = 100;

// A descriptor closed when it goes out of scope, where a failure to close no longer matters.
class TDescriptor {
public:
    explicit TDescriptor(int descriptor) : descriptor_(descriptor) {}
    ~TDescriptor()
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;

    int Get() const { return descriptor_; }
    // Closes now: 0, or the errno of close (some file systems report write errors only there).
    int Close()
    {
        const int result = ::close(descriptor_);
        descriptor_ = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int descriptor_;
};

TFileProblem ReadProblem(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return TFileProblem::Missing;
    case EACCES:
    case EPERM:
        return TFileProblem::AccessDenied;
    case EISDIR:
        return TFileProblem::IsFolder;
    default:
        return TFileProblem::ReadFailed;
    }
}

} // namespace

TFileProblem WriteProblemOf(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return TFileProblem::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
        return TFileProblem::AccessDenied;
    case ENOENT:
    case ENOTDIR:
        return TFileProblem::FolderMissing;
    case EISDIR:
        return TFileProblem::IsFolder;
    default:
        return TFileProblem::WriteFailed;
    }
}

namespace {

[[noreturn]] void ThrowUnreadable(const QString& path, TFileProblem problem)
{
    throw EFileError(TErrorCode::FileUnreadable, path, problem);
}

[[noreturn]] void ThrowTooBig(const QString& path, int maxMegabytes)
{
    throw EFileError(TErrorCode::FileUnreadable, path, TFileProblem::TooBig, {std::to_string(maxMegabytes)});
}

[[noreturn]] void ThrowUnwritable(const QString& path, TFileProblem problem)
{
    throw EFileError(TErrorCode::FileUnwritable, path, problem);
}

// Refuses what is not a regular file of at most the limit.
void CheckReadable(const QString& path, const struct stat& status, int maxMegabytes)
{
    if (S_ISDIR(status.st_mode))
        ThrowUnreadable(path, TFileProblem::IsFolder);
    if (!S_ISREG(status.st_mode))
        ThrowUnreadable(path, TFileProblem::NotRegularFile);
    if (status.st_size > maxMegabytes * BytesPerMegabyte)
        ThrowTooBig(path, maxMegabytes);
}

// Reads to the end, never more than one byte past the limit, whatever the size said.
QByteArray ReadAtMost(const QString& path, int descriptor, qint64 expectedSize, int maxMegabytes)
{
    const qint64 limit = maxMegabytes * BytesPerMegabyte;
    QByteArray bytes;
    bytes.reserve(expectedSize + 1);
    qint64 size = 0;
    for (;;) {
        const qint64 wanted = std::min(ReadChunk, limit + 1 - size);
        bytes.resize(size + wanted);
        const ssize_t count = ::read(descriptor, bytes.data() + size, static_cast<size_t>(wanted));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            ThrowUnreadable(path, ReadProblem(errno));
        if (count == 0)
            break;
        size += count;
        if (size > limit)
            ThrowTooBig(path, maxMegabytes);
    }
    bytes.resize(size);
    return bytes;
}

// The file a save replaces: a link is followed so that the link itself stays in place.
QString LinkedFile(const QString& path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < MaxLinkDepth && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.filePath();
}

QByteArray FolderOf(const QByteArray& target) { return target.left(target.lastIndexOf('/') + 1); }

struct TNewFile {
    int descriptor; // -1 when it could not be created, errno set
    QByteArray name;
};

// A new, empty file with a hidden name of its own in the target's folder.
TNewFile CreateBeside(const QByteArray& target)
{
    const QByteArray prefix = FolderOf(target) + '.' + target.mid(target.lastIndexOf('/') + 1) + '.';
    TNewFile file{-1, {}};
    for (int attempt = 0; attempt < NewFileAttempts; ++attempt) {
        file.name = prefix + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        file.descriptor = ::open(file.name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (file.descriptor >= 0 || errno != EEXIST)
            break;
    }
    return file;
}

// Writes every byte and syncs them to the disk: 0, or the errno of the first call that failed.
int WriteAndSync(int descriptor, const QByteArray& bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t count =
            ::write(descriptor, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return errno;
        if (count == 0)
            return EIO;
        done += count;
    }
    return ::fsync(descriptor) == 0 ? 0 : errno;
}

// Makes the rename itself durable. The new content is already in place and whole when this runs,
// so a folder that cannot be synced (some file systems refuse it) does not fail the save: at worst
// a crash brings the old content back, never an empty or partial file.
void SyncFolder(const QByteArray& folder)
{
    const TDescriptor descriptor(
        ::open(folder.isEmpty() ? "." : folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (descriptor.Get() >= 0)
        ::fsync(descriptor.Get());
}

} // namespace

EFileError::EFileError(TErrorCode code, const QString& path, TFileProblem problem,
                       const std::vector<std::string>& reasonValues)
    : EVelmoError(code, {QFileInfo(path).fileName().toStdString(), FileProblemText(problem, reasonValues)})
{
}

QByteArray ReadFileBytes(const QString& path, int maxMegabytes)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    // The kind is looked at before opening: opening a pipe or a device may wait or act.
    if (::stat(name.constData(), &status) != 0)
        ThrowUnreadable(path, ReadProblem(errno));
    CheckReadable(path, status, maxMegabytes);
    const TDescriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Get() < 0)
        ThrowUnreadable(path, ReadProblem(errno));
    // And again on what was opened, in case something else took the name meanwhile.
    if (::fstat(file.Get(), &status) != 0)
        ThrowUnreadable(path, ReadProblem(errno));
    CheckReadable(path, status, maxMegabytes);
    return ReadAtMost(path, file.Get(), status.st_size, maxMegabytes);
}

void ReplaceFileBytes(const QString& path, const QByteArray& bytes)
{
    const QByteArray target = QFile::encodeName(LinkedFile(path));
    struct stat old {};
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode))
        ThrowUnwritable(path, TFileProblem::IsFolder);
    // A read-only file stays so, even when its folder would let a new file take its place.
    if (exists && ::access(target.constData(), W_OK) != 0)
        ThrowUnwritable(path, WriteProblemOf(errno));

    const TNewFile newFile = CreateBeside(target);
    if (newFile.descriptor < 0)
        ThrowUnwritable(path, WriteProblemOf(errno));
    TDescriptor file(newFile.descriptor);
    int error = exists && ::fchmod(file.Get(), old.st_mode & 07777) != 0 ? errno : 0;
    if (error == 0)
        error = WriteAndSync(file.Get(), bytes);
    if (error == 0)
        error = file.Close();
    if (error == 0 && ::rename(newFile.name.constData(), target.constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(newFile.name.constData());
        ThrowUnwritable(path, WriteProblemOf(error));
    }
    SyncFolder(FolderOf(target));
}

bool CreateFileBytes(const QString& path, const QByteArray& bytes)
{
    const QByteArray target = QFile::encodeName(path);
    const TNewFile newFile = CreateBeside(target);
    if (newFile.descriptor < 0)
        ThrowUnwritable(path, WriteProblemOf(errno));
    TDescriptor file(newFile.descriptor);
    int error = WriteAndSync(file.Get(), bytes);
    if (error == 0)
        error = file.Close();
    // link() refuses a name already taken, so a file that appeared meanwhile is never replaced.
    bool created = false;
    if (error == 0 && ::link(newFile.name.constData(), target.constData()) == 0)
        created = true;
    else if (error == 0 && errno != EEXIST)
        error = errno;
    ::unlink(newFile.name.constData());
    if (error != 0)
        ThrowUnwritable(path, WriteProblemOf(error));
    if (created)
        SyncFolder(FolderOf(target));
    return created;
}

} // namespace velmo
