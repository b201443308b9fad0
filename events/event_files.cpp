#include "events/event_files.h"

#include "common/errors/error_message.h"
#include "common/text_file.h"
#include "events/event_lines.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <exception>

namespace velmo {

namespace {

// The read error of the file, said with the given reason.
TEventFileFailure Unreadable(const QString& fileName, const std::string& reason)
{
    return {fileName, QString::fromStdString(FrenchSentence(TErrorCode::FileUnreadable, {fileName.toStdString(), reason}))};
}

} // namespace

QStringList ListEventFiles(const QString& folder)
{
    const QDir dir(folder);
    QStringList names;
    for (const QFileInfo& entry : dir.entryInfoList({QStringLiteral("*.fet")}, QDir::Files | QDir::Hidden, QDir::Name))
        if (entry.isFile()) // follows a link: true only for a regular file at its end
            names << entry.fileName();
    return names;
}

TEventFileRead ReadEventFile(const QString& folder, const QString& fileName)
{
    try {
        TEventFileRead read;
        read.Lines = ReadTextLines(QDir(folder).filePath(fileName), read.Stamp);
        return read;
    } catch (const EFileError& error) {
        return {{}, TEventFileFailure{fileName, QString::fromStdString(ErrorMessage(error))}, {}};
    } catch (const std::exception& error) {
        return {{}, Unreadable(fileName, ErrorMessage(error)), {}}; // memory
    }
}

TEventLinesLoad LoadEventLines(const QString& folder, const QStringList& fileNames)
{
    TEventLinesLoad load;
    for (const QString& name : fileNames) {
        const TEventFileRead read = ReadEventFile(folder, name);
        if (read.Failure) {
            load.Failures << *read.Failure;
            load.Stamps.insert(name, StatusOf(QDir(folder).filePath(name)));
            continue;
        }
        load.Stamps.insert(name, read.Stamp);
        const QString tag = FileTag(name);
        for (const QString& line : read.Lines)
            if (!IsBlankLine(line))
                load.Lines << TaggedLine(line, tag);
    }
    return load;
}

bool EventFilesUnchanged(const QString& folder, QMap<QString, TFileStamp>& stamps)
{
    const QStringList names = ListEventFiles(folder);
    if (names != stamps.keys())
        return false;
    for (auto stamp = stamps.begin(); stamp != stamps.end(); ++stamp) {
        const QString path = QDir(folder).filePath(stamp.key());
        // A file that could not be read is known by its status alone.
        const bool unchanged = stamp->Hash.isEmpty() ? SameStatus(StatusOf(path), *stamp)
                                                     : FileUnchanged(path, *stamp, MaxFileMegabytes);
        if (!unchanged)
            return false;
    }
    return true;
}

bool IsBlankLine(const QString& line)
{
    return std::all_of(line.begin(), line.end(), [](QChar c) { return c.isSpace(); });
}

bool IsAcceptedNameChar(QChar c)
{
    return (c >= u'1' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool IsSafeEventFileName(const QString& name)
{
    return !name.isEmpty() && std::all_of(name.begin(), name.end(), IsAcceptedNameChar);
}

QString EventFileNameOf(const QString& typed)
{
    const QString extension = QStringLiteral(".fet");
    const QString base = typed.endsWith(extension) ? typed.chopped(extension.size()) : typed;
    return IsSafeEventFileName(base) ? base + extension : QString();
}

} // namespace velmo
