#pragma once
// The settings store: name=value lines of one file, without sections. Names are compared without
// regard to case and the first line of a name counts; lines the program never reads are kept as
// they are. A change is written at once, and only a change: the file is read again first when
// another writer changed it, and the change is made on top of that writer's lines. A change that
// cannot be written (full disk, read-only file) stays in memory and is written with the next one.
#include "common/file_stamp.h"

#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <utility>

namespace velmo {

class TIni {
public:
    // Loads the file when it exists; a missing file gives an empty store. An empty path means the
    // default settings file (DefaultIniPath). Throws EFileError when the file is there but cannot
    // be read.
    explicit TIni(const QString& path = QString());

    // Program file's path with its extension replaced by ".ini".
    static QString DefaultIniPath();

    bool GetB(const QString& name, bool defaultValue) const;
    int GetI(const QString& name, int defaultValue) const;
    double GetF(const QString& name, double defaultValue) const;
    QString GetS(const QString& name, const QString& defaultValue) const;

    // Each stores the value ("True"/"False", decimal integers; an empty text removes the line) and
    // writes the file when the stored text changes. A write that fails keeps the change in memory
    // and tells the failure handler. Throws EEncodingError (store unchanged) when the value has a
    // character outside Windows-1252.
    void SetB(const QString& name, bool value);
    void SetI(const QString& name, int value);
    void SetS(const QString& name, const QString& value);

    // Takes the lines of the file again when another writer changed it, the changes not yet
    // written on top of them.
    void Refresh();
    // Writes the changes not yet written: true when none is left. A failure is told to the
    // failure handler.
    bool Flush();
    // Writes all lines now. Throws EFileError.
    void Commit();

    // What a failed write calls, with the error; the first failure after a write that went through
    // is said with `news` true. Without a handler, failures are only kept.
    using TWriteFailure = std::function<void(const std::exception& error, bool news)>;
    void SetWriteFailureHandler(TWriteFailure handler) { failure_ = std::move(handler); }
    // A store that never writes: every change stays in memory (a second window on the folder).
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
    // The changes not yet written, as name=value lines (an empty value removes the name).
    QStringList PendingLines() const;

    const QString& IniPath() const { return iniPath_; }
    const QStringList& Lines() const { return lines_; }

private:
    qsizetype IndexOf(const QString& name) const;
    QString Value(const QString& name) const;
    void Apply(const QString& name, const QString& value);

    QString iniPath_;
    QStringList lines_;
    TFileStamp stamp_;
    QList<std::pair<QString, QString>> pending_; // name, value, in the order made
    TWriteFailure failure_;
    bool failing_ = false;
    bool readOnly_ = false;
};

} // namespace velmo
