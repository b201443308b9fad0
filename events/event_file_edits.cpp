#include "events/event_file_edits.h"

#include "events/year_events.h"

namespace velmo {

namespace {

std::optional<qsizetype> PickedLine(const QStringList& current, qsizetype row, const QString& shown)
{
    if (row >= 0 && row < current.size() && current[row] == shown)
        return row;
    const qsizetype found = current.indexOf(shown);
    if (found < 0)
        return std::nullopt;
    return found;
}

} // namespace

QStringList LinesWithAdded(const QStringList& current, const QString& line)
{
    QStringList lines = current;
    lines << line;
    SortLinesCaseInsensitive(lines);
    return lines;
}

std::optional<QStringList> LinesWithReplaced(const QStringList& current, qsizetype row, const QString& shown, const QString& line)
{
    const auto picked = PickedLine(current, row, shown);
    if (!picked)
        return std::nullopt;
    QStringList lines = current;
    lines[*picked] = line;
    SortLinesCaseInsensitive(lines);
    return lines;
}

std::optional<QStringList> LinesWithRemoved(const QStringList& current, qsizetype row, const QString& shown)
{
    const auto picked = PickedLine(current, row, shown);
    if (!picked)
        return std::nullopt;
    QStringList lines = current;
    lines.removeAt(*picked);
    return lines;
}

} // namespace velmo
