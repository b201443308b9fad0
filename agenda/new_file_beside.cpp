#include "agenda/new_file_beside.h"

#include "agenda/export_formats.h"
#include "common/errors/error_message.h"
#include "common/file_bytes.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmo {

namespace {

constexpr int NewFileAttempts = 100;

QByteArray FolderOf(const QByteArray& target) { return target.left(target.lastIndexOf('/') + 1); }

// Syncs the file or folder: 0, or the errno of the first call that failed.
int Sync(const QByteArray& name, int flags)
{
    const int descriptor = ::open(name.isEmpty() ? "." : name.constData(), flags | O_CLOEXEC);
    if (descriptor < 0)
        return errno;
    const int error = ::fsync(descriptor) == 0 ? 0 : errno;
    ::close(descriptor);
    return error;
}

} // namespace

TNewFileBeside::TNewFileBeside(const QString& target) : target_(target)
{
    const QByteArray targetName = QFile::encodeName(target);
    struct stat old {};
    if (::stat(targetName.constData(), &old) == 0) {
        if (S_ISDIR(old.st_mode))
            Fail(EISDIR);
        // A read-only file stays so, even when its folder would let a new file take its place.
        if (::access(targetName.constData(), W_OK) != 0)
            Fail(errno);
        mode_ = int(old.st_mode & 07777);
    }
    const QByteArray prefix = FolderOf(targetName) + '.' + targetName.mid(targetName.lastIndexOf('/') + 1) + '.';
    for (int attempt = 0; attempt < NewFileAttempts; ++attempt) {
        const QByteArray name = prefix + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        const int descriptor = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0) {
            ::close(descriptor);
            name_ = name;
            return;
        }
        if (errno != EEXIST)
            break;
    }
    Fail(errno);
}

TNewFileBeside::~TNewFileBeside()
{
    if (!replaced_ && !name_.isEmpty())
        ::unlink(name_.constData());
}

void TNewFileBeside::Replace()
{
    int error = Sync(name_, O_RDONLY);
    if (error == 0 && mode_ >= 0 && ::chmod(name_.constData(), mode_t(mode_)) != 0)
        error = errno;
    if (error == 0 && ::rename(name_.constData(), QFile::encodeName(target_).constData()) != 0)
        error = errno;
    if (error != 0)
        Fail(error);
    replaced_ = true;
    // The rename made durable; the new content is whole already, so a folder that cannot be
    // synced does not fail the export.
    Sync(FolderOf(name_), O_RDONLY | O_DIRECTORY);
}

void TNewFileBeside::Fail(int error) const
{
    throw ExportFailure(target_, FileProblemText(WriteProblemOf(error)));
}

} // namespace velmo
