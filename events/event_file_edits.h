#pragma once
// The editor's changes to an event file, made on the file's lines as read just before writing:
// what is written never depends on a list shown earlier, which may be stale or empty.
#include <QString>
#include <QStringList>
#include <optional>

namespace velmo {

// The lines with `line` added, sorted as the editor keeps its files.
QStringList LinesWithAdded(const QStringList& current, const QString& line);

// The line the user picked, shown at `row` as `shown`, replaced by `line` (then sorted) or
// removed (the others keep their order). The picked line is the one at `row` when it is still
// there, else the first line equal to `shown`; nothing when the file no longer holds it.
std::optional<QStringList> LinesWithReplaced(const QStringList& current, qsizetype row, const QString& shown, const QString& line);
std::optional<QStringList> LinesWithRemoved(const QStringList& current, qsizetype row, const QString& shown);

} // namespace velmo
