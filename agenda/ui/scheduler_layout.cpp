// The geometry of the scheduler's views.
#include "agenda/ui/scheduler_layout.h"

#include "app/time_formats.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace velmo {

namespace {

QDate MondayOf(const QDate& date)
{
    return date.addDays(1 - date.dayOfWeek());
}

QString RangeCaption(const QDate& first, const QDate& last)
{
    const QLocale french = FrenchLocale();
    const QString end = french.toString(last, QStringLiteral("d MMMM yyyy"));
    QString begin;
    if (first.year() != last.year())
        begin = french.toString(first, QStringLiteral("d MMMM yyyy"));
    else if (first.month() != last.month())
        begin = french.toString(first, QStringLiteral("d MMMM"));
    else
        begin = QString::number(first.day());
    return begin + QStringLiteral(" – ") + end;
}

// The left edge of a column when width is shared by count columns.
int ShareEdge(int origin, int width, int index, int count)
{
    return origin + width * index / count;
}

} // namespace

bool IsTimeView(TSchedulerViewKind view)
{
    return view == TSchedulerViewKind::Day || view == TSchedulerViewKind::Week;
}

TPeriod ViewPeriod(TSchedulerViewKind view, const QDate& date)
{
    switch (view) {
    case TSchedulerViewKind::Day:
        return {date, 1};
    case TSchedulerViewKind::Week:
        return {MondayOf(date), 7};
    case TSchedulerViewKind::MultiWeek:
        return {MondayOf(date), 28};
    case TSchedulerViewKind::Month: {
        const QDate first = MondayOf(QDate(date.year(), date.month(), 1));
        const QDate last = MondayOf(QDate(date.year(), date.month(), date.daysInMonth())).addDays(6);
        return {first, int(first.daysTo(last)) + 1};
    }
    }
    return {date, 1};
}

QDate StepDate(TSchedulerViewKind view, const QDate& date, int steps)
{
    switch (view) {
    case TSchedulerViewKind::Day:
        return date.addDays(steps);
    case TSchedulerViewKind::Week:
        return date.addDays(7 * steps);
    case TSchedulerViewKind::MultiWeek:
        return date.addDays(28 * steps);
    case TSchedulerViewKind::Month:
        return date.addMonths(steps);
    }
    return date;
}

QString PeriodCaption(TSchedulerViewKind view, const QDate& date)
{
    const QLocale french = FrenchLocale();
    switch (view) {
    case TSchedulerViewKind::Day:
        return french.toString(date, QStringLiteral("dddd d MMMM yyyy"));
    case TSchedulerViewKind::Month:
        return french.toString(date, QStringLiteral("MMMM yyyy"));
    case TSchedulerViewKind::Week:
    case TSchedulerViewKind::MultiWeek:
        break;
    }
    const TPeriod period = ViewPeriod(view, date);
    return RangeCaption(period.First, period.Last());
}

QList<TColumnPlace> LayOutColumns(const QList<TSpan>& spans)
{
    QList<TColumnPlace> places(spans.size());
    QList<int> order(spans.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return spans[a].Begin < spans[b].Begin; });

    QList<int> group;      // the spans of the group being built
    QList<int> columnEnds; // where each column of the group is free again
    int groupEnd = 0;
    const auto closeGroup = [&] {
        for (int member : group)
            places[member].Columns = int(columnEnds.size());
        group.clear();
        columnEnds.clear();
    };
    for (int index : order) {
        const TSpan& span = spans[index];
        const int end = std::max(span.End, span.Begin + 1);
        if (!group.isEmpty() && span.Begin >= groupEnd)
            closeGroup();
        const auto free = std::find_if(columnEnds.begin(), columnEnds.end(), [&](int e) { return e <= span.Begin; });
        const int column = int(free - columnEnds.begin());
        if (free == columnEnds.end())
            columnEnds.append(end);
        else
            *free = end;
        places[index].Column = column;
        groupEnd = group.isEmpty() ? end : std::max(groupEnd, end);
        group.append(index);
    }
    closeGroup();
    return places;
}

int SnapMinute(int minute, int step)
{
    return int(std::lround(double(minute) / step)) * step;
}

int MinuteOfDay(const QDateTime& moment)
{
    return moment.time().msecsSinceStartOfDay() / 60000;
}

int GridTop(const TTimeGrid& grid)
{
    return grid.HeaderHeight + grid.AllDayHeight;
}

int DayHeight(const TTimeGrid& grid)
{
    return MinutesPerDay / SlotMinutes * grid.SlotHeight;
}

int MaxScroll(const TTimeGrid& grid)
{
    return std::max(0, DayHeight(grid) - (grid.Height - GridTop(grid)));
}

int DayLeft(const TTimeGrid& grid, int day)
{
    return ShareEdge(grid.LabelWidth, grid.Width - grid.LabelWidth, day, grid.Days);
}

int DayAt(const TTimeGrid& grid, int x)
{
    for (int day = 0; day < grid.Days; ++day)
        if (x >= DayLeft(grid, day) && x < DayLeft(grid, day + 1))
            return day;
    return -1;
}

int MinuteY(const TTimeGrid& grid, int minute)
{
    return GridTop(grid) + minute * grid.SlotHeight / SlotMinutes - grid.Scroll;
}

int MinuteAt(const TTimeGrid& grid, int y)
{
    const int offset = y - GridTop(grid) + grid.Scroll;
    return std::clamp(offset * SlotMinutes / grid.SlotHeight, 0, MinutesPerDay);
}

QPoint SlotPoint(const TTimeGrid& grid, int day, int minute)
{
    return {(DayLeft(grid, day) + DayLeft(grid, day + 1)) / 2, MinuteY(grid, minute) + grid.SlotHeight / 2};
}

QPoint AllDayPoint(const TTimeGrid& grid, int day)
{
    return {(DayLeft(grid, day) + DayLeft(grid, day + 1)) / 2, grid.HeaderHeight + grid.AllDayHeight / 2};
}

bool InAllDayStrip(const TTimeGrid& grid, const QPoint& point)
{
    return point.x() >= grid.LabelWidth && point.y() >= grid.HeaderHeight && point.y() < GridTop(grid);
}

int LaneAt(const TTimeGrid& grid, int y)
{
    return (y - grid.HeaderHeight - 2) / grid.LaneHeight;
}

QRect CellRect(const TDayGrid& grid, int cell)
{
    const int column = cell % 7;
    const int row = cell / 7;
    const int body = grid.Height - grid.HeaderHeight;
    const QPoint topLeft(ShareEdge(0, grid.Width, column, 7), ShareEdge(grid.HeaderHeight, body, row, grid.Weeks));
    const QPoint next(ShareEdge(0, grid.Width, column + 1, 7), ShareEdge(grid.HeaderHeight, body, row + 1, grid.Weeks));
    return QRect(topLeft, next - QPoint(1, 1));
}

int CellAt(const TDayGrid& grid, const QPoint& point)
{
    for (int cell = 0; cell < grid.Weeks * 7; ++cell)
        if (CellRect(grid, cell).contains(point))
            return cell;
    return -1;
}

int CellLines(const TDayGrid& grid)
{
    const int cellHeight = (grid.Height - grid.HeaderHeight) / grid.Weeks;
    return std::max(0, (cellHeight - grid.LineHeight - 2) / grid.LineHeight);
}

QRect CellLineRect(const TDayGrid& grid, int cell, int line)
{
    const QRect cellRect = CellRect(grid, cell);
    return QRect(cellRect.left() + 2, cellRect.top() + grid.LineHeight * (line + 1) + 1, cellRect.width() - 4,
                 grid.LineHeight - 1);
}

} // namespace velmo
