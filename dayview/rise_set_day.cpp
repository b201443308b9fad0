#include "dayview/rise_set_day.h"

#include <cmath>

#include "app/time_formats.h"

namespace velmo {
namespace {

void Record(TRiseSet& event, TDateTime instant)
{
    if (!event.instant)
        event.instant = instant;
    else if (!event.again)
        event.again = instant;
}

} // namespace

TBodyDay ComputeBodyDay(TBody body, TDateTime day, double latitude, double longitudeWest, double offsetDays)
{
    const TDateTime from = std::floor(day) - offsetDays;
    const TDateTime to = from + 1;
    const THorizonPassages passages = HorizonCrossings(body, from, to, latitude, longitudeWest);

    TBodyDay result;
    bool up = passages.upAtStart;
    TDateTime since = from;
    for (const THorizonCrossing& crossing : passages.crossings) {
        const bool rising = crossing.event == TRiseSetEvent::Rise;
        Record(rising ? result.rise : result.set, crossing.instant + offsetDays);
        if (up)
            result.timeUp += crossing.instant - since;
        up = rising;
        since = crossing.instant;
    }
    if (up)
        result.timeUp += to - since;
    if (passages.crossings.empty())
        result.rise.state = result.set.state = passages.upAtStart ? TSkyState::AlwaysUp : TSkyState::AlwaysDown;
    return result;
}

QString RiseSetText(const TRiseSet& event, TBody body, TRiseSetEvent kind, bool utc)
{
    if (event.instant)
        return FormatClockTime(*event.instant, utc);
    const bool sun = body == TBody::Sun;
    switch (event.state) {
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
    if (!event.again)
        return {};
    const QString what = kind == TRiseSetEvent::Rise ? QStringLiteral("lever") : QStringLiteral("coucher");
    return QStringLiteral("Deuxième %1 à %2").arg(what, FormatClockTime(*event.again, utc));
}

} // namespace velmo
