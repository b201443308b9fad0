#pragma once
// A file made under a new name in the folder of the file it is to replace, for a writer that
// needs a file name rather than bytes: once written, it is synced and renamed over the target,
// so the target is either the old file or the new one, whole. Until then, it is removed with the
// object.
#include <QByteArray>
#include <QString>

namespace velmo {

class TNewFileBeside {
public:
    // Creates the new, empty file. Refuses a target that is a folder or a file the user may not
    // write. Throws ExportFailed with the reason.
    explicit TNewFileBeside(const QString& target);
    ~TNewFileBeside();
    TNewFileBeside(const TNewFileBeside&) = delete;
    TNewFileBeside& operator=(const TNewFileBeside&) = delete;

    // The new file's name, in the system's encoding.
    const QByteArray& Name() const { return name_; }
    // Syncs the new file to the disk, gives it the old file's permissions and renames it over
    // the target. Throws ExportFailed with the reason.
    void Replace();

private:
    [[noreturn]] void Fail(int error) const;

    QString target_;
    QByteArray name_;
    bool replaced_ = false;
    int mode_ = -1; // the old file's permissions, when there was one
};

} // namespace velmo
