#include "dayview/rise_set_day.h"

#include <cmath>

#include "app/time_formats.h"

namespace velmo {
namespace {

void Record(TRiseSet& event, TDateTime instant)
{
    if (!event.Instant)
        event.Instant = instant;
    else if (!event.Again)
        event.Again = instant;
}

} // namespace

TBodyDay ComputeBodyDay(TBody body, TDateTime day, double latitude, double longitudeWest, double offsetDays)
{
    const TDateTime from = std::floor(day) - offsetDays;
    const TDateTime to = from + 1;
    const THorizonPassages passages = HorizonCrossings(body, from, to, latitude, longitudeWest);

    TBodyDay result;
    bool up = passages.UpAtStart;
    TDateTime since = from;
    for (const THorizonCrossing& crossing : passages.Crossings) {
        const bool rising = crossing.Event == TRiseSetEvent::Rise;
        Record(rising ? result.Rise : result.Set, crossing.Instant + offsetDays);
        result.Crossings.push_back({crossing.Instant + offsetDays, crossing.Event});
        if (up)
            result.TimeUp += crossing.Instant - since;
        up = rising;
        since = crossing.Instant;
    }
    if (up)
        result.TimeUp += to - since;
    if (passages.Crossings.empty())
        result.Rise.State = result.Set.State = passages.UpAtStart ? TSkyState::AlwaysUp : TSkyState::AlwaysDown;
    return result;
}

QString RiseSetText(const TRiseSet& event, TBody body, TRiseSetEvent kind, bool utc)
{
    if (event.Instant && event.Again) {
        const QString what = kind == TRiseSetEvent::Rise ? QStringLiteral("lever") : QStringLiteral("coucher");
        const QString again = FormatClockTime(*event.Again, utc).remove(5, 3); // hh:mm, the field is narrow
        return QStringLiteral("%1 · 2ᵉ %2 %3").arg(FormatClockTime(*event.Instant, false), what, again);
    }
    if (event.Instant)
        return FormatClockTime(*event.Instant, utc);
    const bool sun = body == TBody::Sun;
    switch (event.State) {
    case TSkyState::AlwaysUp:
        return sun ? QStringLiteral("Soleil toujours levé") : QStringLiteral("Lune toujours levée");
    case TSkyState::AlwaysDown:
        return sun ? QStringLiteral("Soleil toujours couché") : QStringLiteral("Lune toujours couchée");
    case TSkyState::RisesAndSets:
        break;
    }
    return kind == TRiseSetEvent::Rise ? QStringLiteral("Pas de lever") : QStringLiteral("Pas de coucher");
}

QString SecondRiseSetText(const TRiseSet& event, TRiseSetEvent kind, bool utc)
{
    if (!event.Again)
        return {};
    const QString what = kind == TRiseSetEvent::Rise ? QStringLiteral("lever") : QStringLiteral("coucher");
    return QStringLiteral("Deuxième %1 à %2").arg(what, FormatClockTime(*event.Again, utc));
}

} // namespace velmo
