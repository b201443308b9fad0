#pragma once
// Where the occurrences of a period go in a view: timed occurrences cut into their parts of each
// day of the time grid, side by side when they overlap; all-day ones as bars in the lanes of the
// all-day strip; and, in the day cells, the lines each cell lists.
#include "agenda/appointment.h"
#include "agenda/ui/scheduler_layout.h"

#include <QList>
#include <QRect>
#include <QTimeZone>

namespace velmo {

// The shortest part drawn, so that a short appointment stays visible and can be taken.
inline constexpr int ShortestPieceMinutes = 15;
// The lanes the all-day strip of the time grid shows at most.
inline constexpr int MaxStripLanes = 5;

// A timed occurrence's part of one day of the time grid, in minutes of that day.
struct TTimedPiece {
    int Occurrence = 0; // index in the placed occurrences
    int Day = 0;        // of the period
    TSpan Minutes;
    TColumnPlace Place;
    bool EndsHere = true; // the occurrence's end falls on this day
};

// An occurrence over whole days of the period, in a lane of the all-day strip.
struct TDayBar {
    int Occurrence = 0;
    TSpan Days;
    int Lane = 0;
};

struct TTimePlacement {
    QList<TTimedPiece> Pieces;
    QList<TDayBar> Bars;
    int Lanes = 0;
};

// Timed occurrences are shown at their wall-clock times in zone; all-day ones keep their dates.
TTimePlacement PlaceInTimeGrid(const QList<TOccurrence>& occurrences, const TPeriod& period, const QTimeZone& zone);

// The lines of each cell of the day grid: the lanes of the week row's bars (all-day occurrences
// and those over several days, -1 where the cell has none in that lane), then the cell's other
// occurrences in their order.
struct TCellPlacement {
    QList<QList<int>> Cells;
};
TCellPlacement PlaceInCells(const QList<TOccurrence>& occurrences, const TPeriod& period, const QTimeZone& zone);

// The lines a cell shows when lines fit under its day number: when they are too few, the last
// one gives way to "+N" and Hidden counts the occurrences left out.
struct TCellLines {
    QList<int> Lines;
    int Hidden = 0;
};
TCellLines ShownLines(QList<int> cell, int lines);

// The period's days an occurrence covers, [Begin, End), cut to the period; empty when none.
TSpan CoveredDays(const TOccurrence& occurrence, const TPeriod& period, const QTimeZone& zone);
// Whether the day views draw the occurrence as a bar over whole days.
bool IsDayBar(const TOccurrence& occurrence, const QTimeZone& zone);

QRect PieceRect(const TTimeGrid& grid, const TTimedPiece& piece);
QRect StripBarRect(const TTimeGrid& grid, const TDayBar& bar);

} // namespace velmo
