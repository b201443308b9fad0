#include "app/ui/window_placement.h"

#include <algorithm>

namespace velmo {

namespace {

bool SuitsScreen(const QRect& bounds, const QRect& screen)
{
    const int topEdgeOnScreen = std::min(bounds.right(), screen.right()) - std::max(bounds.left(), screen.left()) + 1;
    return bounds.top() >= screen.top() && bounds.top() <= screen.bottom() && topEdgeOnScreen >= GripWidth &&
           bounds.width() <= screen.width() && bounds.height() <= screen.height();
}

bool WithinReach(const TStoredBounds& stored)
{
    const auto near = [](int value) { return value >= -FarthestCoordinate && value <= FarthestCoordinate; };
    return near(stored.Left) && near(stored.Top) && near(stored.Width) && near(stored.Height);
}

} // namespace

QRect CheckedWindowBounds(const TStoredBounds& stored, const QSize& design, const QList<QRect>& screens, const QRect& primary)
{
    if (WithinReach(stored) && stored.Width >= design.width() && stored.Height >= design.height()) {
        const QRect bounds(stored.Left, stored.Top, stored.Width, stored.Height);
        if (std::any_of(screens.begin(), screens.end(), [&](const QRect& s) { return SuitsScreen(bounds, s); }))
            return bounds;
    }
    QRect centred(QPoint(), design);
    centred.moveCenter(primary.center());
    centred.moveTopLeft({std::max(centred.left(), primary.left()), std::max(centred.top(), primary.top())});
    return centred;
}

} // namespace velmo
