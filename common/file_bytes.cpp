#include "common/file_bytes.h"

#include "common/errors/error_message.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmo {

namespace {

constexpr qint64 BytesPerMegabyte = 1024 * 1024;
constexpr qint64 ReadChunk = 64 * 1024;
constexpr int MaxLinkDepth = 40;
constexpr int NewFileAttempts = 100;
// A new file that no writer holds and that was last written this long ago was left by a writer
// that is gone: a writer locks its file just after creating it, and this covers that moment.
constexpr qint64 AbandonedAfterSeconds = 10;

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

// The name of a save's new file beside its target: hidden, and marked as the program's own, so
// that one left by a writer that was killed is told from every other file.
QByteArray NewFileName(const QByteArray& target)
{
    const QByteArray random = QByteArray::number(QRandomGenerator::global()->generate64(), 36);
    return FolderOf(target) + '.' + target.mid(target.lastIndexOf('/') + 1) + ".velmo-" + random + ".tmp";
}

const QRegularExpression& NewFilePattern()
{
    static const QRegularExpression pattern(QStringLiteral("^\\..+\\.velmo-[0-9a-z]{1,13}\\.tmp$"));
    return pattern;
}

} // namespace

// A save's new file while it is written: created empty under a name of its own, and locked for as
// long as the object lives, so that RemoveAbandonedSaves never takes it from a living writer.
class TNewFile {
public:
    // Check Descriptor() < 0 (errno set) for a failure.
    TNewFile(const QByteArray& target, TFileAccess access)
    {
        for (int attempt = 0; attempt < NewFileAttempts; ++attempt) {
            name_ = NewFileName(target);
            descriptor_ = ::open(name_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                                 access == TFileAccess::Private ? 0600 : 0666);
            if (descriptor_ >= 0 || errno != EEXIST)
                break;
        }
        if (descriptor_ < 0)
            return;
        created_ = true;
        // The lock belongs to the open file, which a second descriptor keeps open until the end,
        // after the first is closed to see its errors.
        ::flock(descriptor_, LOCK_EX);
        lock_ = ::dup(descriptor_);
    }
    ~TNewFile()
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
        if (created_ && !kept_)
            ::unlink(name_.constData());
        if (lock_ >= 0)
            ::close(lock_);
    }
    TNewFile(const TNewFile&) = delete;
    TNewFile& operator=(const TNewFile&) = delete;

    int Descriptor() const { return descriptor_; }
    const QByteArray& Name() const { return name_; }
    // Writes every byte: 0, or the errno of the first call that failed.
    int Write(const QByteArray& bytes) const
    {
        qint64 done = 0;
        while (done < bytes.size()) {
            const ssize_t count =
                ::write(descriptor_, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
            if (count < 0 && errno == EINTR)
                continue;
            if (count < 0)
                return errno;
            if (count == 0)
                return EIO;
            done += count;
        }
        return 0;
    }
    // Syncs what was written (by whatever writer) to the disk, takes the file's status into
    // `written` and closes the descriptor written through: 0, or the errno of the first call that
    // failed (some file systems report write errors only at the close).
    int Finish(struct stat& written)
    {
        int error = ::fsync(descriptor_) == 0 ? 0 : errno;
        if (error == 0 && ::fstat(descriptor_, &written) != 0)
            error = errno;
        const int closed = ::close(descriptor_);
        descriptor_ = -1;
        return error != 0 ? error : closed == 0 ? 0 : errno;
    }
    // The file took its target's name: its own name is no longer to be removed.
    void Kept() { kept_ = true; }

private:
    QByteArray name_;
    int descriptor_ = -1;
    int lock_ = -1;
    bool created_ = false;
    bool kept_ = false;
};

namespace {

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

// The stamp of a file just given its name, whose status was `written` when its bytes were. Naming it
// changed its change time: the status is taken again from the name when the name still leads to
// this file; else another writer took the name at once, and the stamp will not match it.
TFileStamp StampAfterNaming(const QByteArray& target, struct stat written, const QByteArray& bytes)
{
    struct stat now {};
    if (::stat(target.constData(), &now) == 0 && now.st_dev == written.st_dev && now.st_ino == written.st_ino)
        written = now;
    return StampOf(written, bytes);
}

} // namespace

EFileError::EFileError(TErrorCode code, const QString& path, TFileProblem problem,
                       const std::vector<std::string>& reasonValues)
    : EVelmoError(code, {QFileInfo(path).fileName().toStdString(), FileProblemText(problem, reasonValues)})
{
}

QByteArray ReadFileBytes(const QString& path, int maxMegabytes)
{
    TFileStamp stamp;
    return ReadFileBytes(path, stamp, maxMegabytes);
}

QByteArray ReadFileBytes(const QString& path, TFileStamp& stamp, int maxMegabytes)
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
    QByteArray bytes = ReadAtMost(path, file.Get(), status.st_size, maxMegabytes);
    stamp = StampOf(status, bytes);
    // Bytes read while another writer wrote may be neither its content nor the old one: such a
    // stamp never matches the file again, so the file is read anew before it is written over.
    struct stat after {};
    if (::fstat(file.Get(), &after) != 0 || !SameStatus(StampOf(after, {}), stamp))
        stamp.Hash.clear();
    return bytes;
}

TNewFileBeside::TNewFileBeside(const QString& path, TFileAccess access)
    : path_(path), target_(QFile::encodeName(LinkedFile(path)))
{
    struct stat old {};
    const bool exists = ::stat(target_.constData(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode))
        ThrowUnwritable(path_, TFileProblem::IsFolder);
    // A read-only file stays so, even when its folder would let a new file take its place.
    if (exists && ::access(target_.constData(), W_OK) != 0)
        ThrowUnwritable(path_, WriteProblemOf(errno));
    file_ = std::make_unique<TNewFile>(target_, access);
    if (file_->Descriptor() < 0)
        ThrowUnwritable(path_, WriteProblemOf(errno));
    const mode_t mode = access == TFileAccess::Private ? 0600 : old.st_mode & 07777;
    if ((exists || access == TFileAccess::Private) && ::fchmod(file_->Descriptor(), mode) != 0)
        ThrowUnwritable(path_, WriteProblemOf(errno));
}

TNewFileBeside::~TNewFileBeside() = default;

const QByteArray& TNewFileBeside::Name() const
{
    return file_->Name();
}

void TNewFileBeside::Write(const QByteArray& bytes)
{
    if (const int error = file_->Write(bytes))
        ThrowUnwritable(path_, WriteProblemOf(error));
}

TFileStamp TNewFileBeside::Replace()
{
    struct stat written {};
    int error = file_->Finish(written);
    if (error == 0 && ::rename(file_->Name().constData(), target_.constData()) != 0)
        error = errno;
    if (error != 0)
        ThrowUnwritable(path_, WriteProblemOf(error));
    file_->Kept();
    SyncFolder(FolderOf(target_));
    TFileStamp stamp = StampAfterNaming(target_, written, {});
    stamp.Hash.clear();
    return stamp;
}

TFileStamp ReplaceFileBytes(const QString& path, const QByteArray& bytes, TFileAccess access)
{
    TNewFileBeside file(path, access);
    file.Write(bytes);
    TFileStamp stamp = file.Replace();
    stamp.Hash = ContentHash(bytes);
    return stamp;
}

bool MakeFilePrivate(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0)
        return false;
    const mode_t mode = status.st_mode & 07777;
    if ((mode & 077) == 0)
        return true;
    return ::chmod(name.constData(), mode & 07700) == 0;
}

std::optional<TFileStamp> CreateFileBytes(const QString& path, const QByteArray& bytes, TFileAccess access)
{
    const QByteArray target = QFile::encodeName(path);
    TNewFile file(target, access);
    if (file.Descriptor() < 0)
        ThrowUnwritable(path, WriteProblemOf(errno));
    struct stat written {};
    int error = file.Write(bytes);
    if (error == 0)
        error = file.Finish(written);
    // link() refuses a name already taken, so a file that appeared meanwhile is never replaced.
    bool created = false;
    if (error == 0 && ::link(file.Name().constData(), target.constData()) == 0)
        created = true;
    else if (error == 0 && errno != EEXIST)
        error = errno;
    if (error != 0)
        ThrowUnwritable(path, WriteProblemOf(error));
    if (!created)
        return std::nullopt;
    SyncFolder(FolderOf(target));
    return StampAfterNaming(target, written, bytes);
}

namespace {

// True when the entry of the folder is a save's new file that its writer left: a regular file of
// this user, which no one holds, last written a while ago. Removes it then.
bool RemoveIfAbandoned(const QByteArray& path)
{
    const TDescriptor file(::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status {};
    if (file.Get() < 0 || ::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_uid != ::geteuid())
        return false;
    if (QDateTime::currentSecsSinceEpoch() - status.st_mtim.tv_sec < AbandonedAfterSeconds)
        return false;
    if (::flock(file.Get(), LOCK_EX | LOCK_NB) != 0)
        return false;
    // Only the file that was looked at, not one that took its name meanwhile.
    struct stat named {};
    return ::lstat(path.constData(), &named) == 0 && named.st_dev == status.st_dev && named.st_ino == status.st_ino &&
           ::unlink(path.constData()) == 0;
}

} // namespace

QStringList RemoveAbandonedSaves(const QString& folder)
{
    QStringList removed;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (NewFilePattern().match(name).hasMatch() && RemoveIfAbandoned(QFile::encodeName(dir.filePath(name))))
            removed << name;
    }
    return removed;
}

} // namespace velmo
