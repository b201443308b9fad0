#pragma once
// The colour names of CSS 3, which calendars exchange in their COLOR property.
#include "agenda/appointment.h"

#include <QString>
#include <optional>

namespace velmo {

// The name of the named colour nearest to this one (in lower case; of two names of one colour,
// "aqua" and "cyan", the first in alphabetical order).
QString NearestCssColorName(TRgb color);
// The colour of a name (any case) or of "#RRGGBB"; none for anything else.
std::optional<TRgb> CssColor(const QString& text);
// How far apart two colours look: the squared RGB distance, its red and blue weighted by the mean
// red (greens and reds weigh more for the eye than plain RGB says).
int ColorDistance(TRgb a, TRgb b);

} // namespace velmo
