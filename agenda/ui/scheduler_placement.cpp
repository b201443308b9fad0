// Where the occurrences go in the views.
#include "agenda/ui/scheduler_placement.h"

#include <algorithm>

namespace velmo {

namespace {

// The room a day column keeps at its right for a click on the free slot.
constexpr int FreeMargin = 6;

struct TDates {
    QDate First;
    QDate Last;
};

// The dates an occurrence covers: an all-day one from its start's date to the day before its end;
// a timed one in zone, an end at 00:00 belonging to the day before.
TDates DatesOf(const TOccurrence& occurrence, const QTimeZone& zone)
{
    const TAppointment& item = occurrence.Item;
    if (item.AllDay)
        return {item.Start.date(), std::max(item.Start.date(), item.End.date().addDays(-1))};
    const QDateTime start = item.Start.toTimeZone(zone);
    const QDateTime end = item.End.toTimeZone(zone);
    const bool endsAtMidnight = end > start && end.time() == QTime(0, 0);
    return {start.date(), endsAtMidnight ? end.date().addDays(-1) : end.date()};
}

TSpan AtLeastShortest(TSpan minutes)
{
    if (minutes.End - minutes.Begin >= ShortestPieceMinutes)
        return minutes;
    minutes.End = std::min(MinutesPerDay, minutes.Begin + ShortestPieceMinutes);
    minutes.Begin = minutes.End - ShortestPieceMinutes;
    return minutes;
}

// Lanes for bars: each takes the first lane free over its days.
int AssignLanes(QList<TDayBar>& bars)
{
    QList<TSpan> spans;
    for (const TDayBar& bar : bars)
        spans.append(bar.Days);
    const QList<TColumnPlace> places = LayOutColumns(spans);
    int lanes = 0;
    for (int i = 0; i < bars.size(); ++i) {
        bars[i].Lane = places[i].Column;
        lanes = std::max(lanes, places[i].Column + 1);
    }
    return lanes;
}

} // namespace

TSpan CoveredDays(const TOccurrence& occurrence, const TPeriod& period, const QTimeZone& zone)
{
    const TDates dates = DatesOf(occurrence, zone);
    const int begin = std::max<qint64>(0, period.First.daysTo(dates.First));
    const int end = std::min<qint64>(period.Days, period.First.daysTo(dates.Last) + 1);
    return {begin, std::max(begin, end)};
}

bool IsDayBar(const TOccurrence& occurrence, const QTimeZone& zone)
{
    const TDates dates = DatesOf(occurrence, zone);
    return occurrence.Item.AllDay || dates.First != dates.Last;
}

TTimePlacement PlaceInTimeGrid(const QList<TOccurrence>& occurrences, const TPeriod& period, const QTimeZone& zone)
{
    TTimePlacement placement;
    QList<QList<TTimedPiece>> days(period.Days);
    for (int i = 0; i < occurrences.size(); ++i) {
        const TOccurrence& occurrence = occurrences[i];
        const TSpan covered = CoveredDays(occurrence, period, zone);
        if (covered.Begin >= covered.End)
            continue;
        if (occurrence.Item.AllDay) {
            placement.Bars.append({i, covered, 0});
            continue;
        }
        const QDateTime start = occurrence.Item.Start.toTimeZone(zone);
        const QDateTime end = occurrence.Item.End.toTimeZone(zone);
        for (int day = covered.Begin; day < covered.End; ++day) {
            const QDate date = period.First.addDays(day);
            const bool endsHere = end.date() == date || (end.date() == date.addDays(1) && end.time() == QTime(0, 0));
            TSpan minutes{start.date() == date ? MinuteOfDay(start) : 0,
                          end.date() == date ? MinuteOfDay(end) : MinutesPerDay};
            days[day].append({i, day, AtLeastShortest(minutes), {}, endsHere});
        }
    }
    for (QList<TTimedPiece>& pieces : days) {
        QList<TSpan> spans;
        for (const TTimedPiece& piece : pieces)
            spans.append(piece.Minutes);
        const QList<TColumnPlace> places = LayOutColumns(spans);
        for (int i = 0; i < pieces.size(); ++i) {
            pieces[i].Place = places[i];
            placement.Pieces.append(pieces[i]);
        }
    }
    placement.Lanes = AssignLanes(placement.Bars);
    return placement;
}

TCellPlacement PlaceInCells(const QList<TOccurrence>& occurrences, const TPeriod& period, const QTimeZone& zone)
{
    const int weeks = (period.Days + 6) / 7;
    QList<QList<TDayBar>> rowBars(weeks);
    QList<QList<int>> listed(period.Days);
    for (int i = 0; i < occurrences.size(); ++i) {
        const TSpan covered = CoveredDays(occurrences[i], period, zone);
        if (covered.Begin >= covered.End)
            continue;
        if (!IsDayBar(occurrences[i], zone)) {
            listed[covered.Begin].append(i);
            continue;
        }
        for (int row = covered.Begin / 7; row * 7 < covered.End; ++row)
            rowBars[row].append({i, {std::max(covered.Begin, row * 7), std::min(covered.End, row * 7 + 7)}, 0});
    }
    TCellPlacement placement;
    placement.Cells.resize(period.Days);
    for (int row = 0; row < weeks; ++row) {
        const int lanes = AssignLanes(rowBars[row]);
        for (int cell = row * 7; cell < std::min(period.Days, row * 7 + 7); ++cell)
            placement.Cells[cell] = QList<int>(lanes, -1);
        for (const TDayBar& bar : rowBars[row])
            for (int cell = bar.Days.Begin; cell < bar.Days.End; ++cell)
                placement.Cells[cell][bar.Lane] = bar.Occurrence;
    }
    for (int cell = 0; cell < period.Days; ++cell)
        placement.Cells[cell] += listed[cell];
    return placement;
}

TCellLines ShownLines(QList<int> cell, int lines)
{
    while (!cell.isEmpty() && cell.last() < 0)
        cell.removeLast();
    if (cell.size() <= lines)
        return {cell, 0};
    TCellLines shown{cell.mid(0, std::max(0, lines - 1)), 0};
    for (int i = int(shown.Lines.size()); i < cell.size(); ++i)
        shown.Hidden += cell[i] >= 0 ? 1 : 0;
    return shown;
}

QRect PieceRect(const TTimeGrid& grid, const TTimedPiece& piece)
{
    const int left = DayLeft(grid, piece.Day) + 1;
    const int usable = DayLeft(grid, piece.Day + 1) - left - FreeMargin;
    const int x0 = left + usable * piece.Place.Column / piece.Place.Columns;
    const int x1 = left + usable * (piece.Place.Column + 1) / piece.Place.Columns;
    const int y0 = MinuteY(grid, piece.Minutes.Begin);
    const int y1 = MinuteY(grid, piece.Minutes.End);
    return QRect(x0, y0, x1 - x0 - 1, y1 - y0 - 1);
}

QRect StripBarRect(const TTimeGrid& grid, const TDayBar& bar)
{
    const int left = DayLeft(grid, bar.Days.Begin) + 2;
    const int right = DayLeft(grid, bar.Days.End) - 3;
    return QRect(left, grid.HeaderHeight + 2 + bar.Lane * grid.LaneHeight, right - left + 1, grid.LaneHeight - 2);
}

} // namespace velmo
