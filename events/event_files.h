#pragma once
// The event files of the program folder: listing, loading into EventLines, and the names a user
// may type for them.
#include "common/file_stamp.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

namespace velmo {

// An event file that could not be read.
struct TEventFileFailure {
    QString FileName; // "Zut.fet"
    QString Message;  // the French sentence, naming the file: "Impossible de lire le fichier Zut.fet : ..."
};

// The lines of the event files that could be read, and the files that could not.
struct TEventLinesLoad {
    QStringList Lines;
    QList<TEventFileFailure> Failures;
    // What each file read held, by file name.
    QMap<QString, TFileStamp> Stamps;
};

// Names (with extension) of the regular files "*.fet" of the folder, links to regular files
// included, sorted by name. Pipes, devices, folders and broken links are not event files: reading
// them would wait for ever, never end, or fail.
QStringList ListEventFiles(const QString& folder);

// The lines of one event file of the folder exactly as stored, or why it could not be read (a
// pipe or a device is refused without being opened).
struct TEventFileRead {
    QStringList Lines;
    std::optional<TEventFileFailure> Failure;
    TFileStamp Stamp;
};
TEventFileRead ReadEventFile(const QString& folder, const QString& fileName);

// Every line of every listed file that can be read, in list order, each with " (" + tag + ")"
// appended; lines that are empty or only blanks carry no event and are left out. A file that
// cannot be read (also one that vanished after the listing) is a failure; the others load all
// the same.
TEventLinesLoad LoadEventLines(const QString& folder, const QStringList& fileNames);

// True when the folder lists the same event files as the stamps, each still as it was read.
bool EventFilesUnchanged(const QString& folder, QMap<QString, TFileStamp>& stamps);

// A line with nothing but blanks, or nothing at all.
bool IsBlankLine(const QString& line);

// A key the name field accepts as typed text: "1" to "9", "A" to "Z", "a" to "z".
bool IsAcceptedNameChar(QChar c);
// A name typed (or pasted) for a new or deleted event file: only accepted characters, not empty.
bool IsSafeEventFileName(const QString& name);
// The file a typed name stands for: name + ".fet", or name itself when it already ends in ".fet";
// empty when the rest is not a safe name.
QString EventFileNameOf(const QString& typed);

} // namespace velmo
