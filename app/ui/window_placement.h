#pragma once
// Where the main window opens: the bounds kept in the settings when they still suit one of the
// screens, otherwise the design size on the primary screen.
#include <QList>
#include <QRect>
#include <QSize>

namespace velmo {

// How much of the window's top edge must lie on a screen for its title bar to be taken hold of.
inline constexpr int GripWidth = 100;
// No screen reaches this far from the origin, nor is a window this large: stored values beyond it
// are refused before a rectangle is made of them, whose edges would not fit in an int.
inline constexpr int FarthestCoordinate = 1 << 20;

// The window's client area as the settings keep it: four integers, each of them any value a hand or
// a damaged file may have written.
struct TStoredBounds {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

// stored: the window's client area as kept; design: its designed size, also its minimum;
// screens: the available areas of all screens (without panels); primary: that of the primary
// screen. The stored bounds are kept when they are at least the design size and some screen holds
// their top edge over GripWidth pixels and is at least as large as they are; otherwise (and for any
// value beyond FarthestCoordinate) the result is the design size centred on the primary screen (its
// top left corner kept on that screen).
QRect CheckedWindowBounds(const TStoredBounds& stored, const QSize& design, const QList<QRect>& screens, const QRect& primary);

} // namespace velmo
