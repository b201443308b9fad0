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

} // namespace

QRect CheckedWindowBounds(const QRect& stored, const QSize& design, const QList<QRect>& screens, const QRect& primary)
{
    const bool largeEnough = stored.width() >= design.width() && stored.height() >= design.height();
    if (largeEnough && std::any_of(screens.begin(), screens.end(), [&](const QRect& s) { return SuitsScreen(stored, s); }))
        return stored;
    QRect centred(QPoint(), design);
    centred.moveCenter(primary.center());
    centred.moveTopLeft({std::max(centred.left(), primary.left()), std::max(centred.top(), primary.top())});
    return centred;
}

} // namespace velmo
