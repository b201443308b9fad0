// The zone of Qt's equivalent to a VTIMEZONE: named candidates first, then every zone, each kept
// only when its offsets from UTC are the VTIMEZONE's.
#include "agenda/equivalent_zone.h"

#include "agenda/ical_component.h"
#include "agenda/icalendar_zones.h"
#include "astro/calendar.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <algorithm>
#include <optional>
#include <vector>

namespace velmo {

namespace {

// How far apart the VTIMEZONE's offset is looked at for its changes: an offset that lasts less
// than a day would be missed, and no zone has one.
constexpr qint64 SearchStepSeconds = SecondsPerDay;
// The longest run of the TZID's words that a zone's city is looked for in ("Port au Prince").
constexpr qsizetype LongestCityWords = 3;
// The most parts of a zone's id ("America/Argentina/Buenos_Aires").
constexpr int LongestZoneIdParts = 3;
// How much of the TZID's end its words are taken from: the cities come last.
constexpr qsizetype LongestTail = 200;

QDateTime UtcAt(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc());
}

int FileOffset(icaltimezone* file, qint64 seconds)
{
    icaltimetype time = UtcICalTime(UtcAt(seconds));
    int daylight = 0;
    return icaltimezone_get_utc_offset_of_utc_time(file, &time, &daylight);
}

// The VTIMEZONE's offsets over [From, To): the one at From and each change after it, in order.
struct TFileOffsets {
    struct TChange {
        qint64 At; // the first second of the new offset, since 1970 UTC
        int Offset;
    };
    qint64 From = 0;
    qint64 To = 0;
    int First = 0;
    std::vector<TChange> Changes;

    int At(qint64 seconds) const
    {
        const auto after = std::upper_bound(Changes.begin(), Changes.end(), seconds,
                                            [](qint64 at, const TChange& change) { return at < change.At; });
        return after == Changes.begin() ? First : std::prev(after)->Offset;
    }
};

TFileOffsets FileOffsets(icaltimezone* file, qint64 from, qint64 to)
{
    TFileOffsets offsets{from, to, FileOffset(file, from), {}};
    int offset = offsets.First;
    for (qint64 seen = from; seen < to;) {
        const qint64 next = std::min(seen + SearchStepSeconds, to);
        if (FileOffset(file, next) == offset) {
            seen = next;
            continue;
        }
        qint64 before = seen;
        qint64 changed = next;
        while (changed - before > 1) {
            const qint64 middle = before + (changed - before) / 2;
            if (FileOffset(file, middle) == offset)
                before = middle;
            else
                changed = middle;
        }
        offset = FileOffset(file, changed);
        offsets.Changes.push_back({changed, offset});
        seen = changed;
    }
    return offsets;
}

// Both offsets stay the same from one change of either to the next: they agree everywhere when
// they agree at the start and at every change.
bool Agrees(const QTimeZone& zone, const TFileOffsets& file)
{
    const auto zoneOffset = [&](qint64 seconds) { return zone.offsetFromUtc(UtcAt(seconds)); };
    if (zoneOffset(file.From) != file.First)
        return false;
    for (const TFileOffsets::TChange& change : file.Changes)
        if (zoneOffset(change.At) != change.Offset)
            return false;
    for (const QTimeZone::OffsetData& transition : zone.transitions(UtcAt(file.From), UtcAt(file.To - 1)))
        if (file.At(transition.atUtc.toSecsSinceEpoch()) != transition.offsetFromUtc)
            return false;
    return true;
}

// The first instant the VTIMEZONE gives rules for: libical's offsets before its first observance
// are a guess (a VTIMEZONE cut to the years its file uses begins at them). A day later than the
// observance's wall-clock time read as UTC, whatever its offset.
std::optional<qint64> FirstObservance(icalcomponent* vtimezone)
{
    std::optional<qint64> first;
    for (icalcomponent* observance = icalcomponent_get_first_component(vtimezone, ICAL_ANY_COMPONENT); observance;
         observance = icalcomponent_get_next_component(vtimezone, ICAL_ANY_COMPONENT)) {
        const icaltimetype start = icalcomponent_get_dtstart(observance);
        const QDate date = DateOf(start);
        if (icaltime_is_null_time(start) || !date.isValid())
            continue;
        const qint64 at = QDateTime(date, TimeOfDay(start), QTimeZone::utc()).toSecsSinceEpoch() + SecondsPerDay;
        first = first ? std::min(*first, at) : at;
    }
    return first;
}

// The words of a text, in lower case: its runs of letters (any byte of a UTF-8 character is one).
QList<QByteArray> Words(QByteArrayView text)
{
    QList<QByteArray> words;
    QByteArray word;
    for (const char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || uchar(c) >= 0x80) {
            word.append(c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c);
        } else if (!word.isEmpty()) {
            words.append(word);
            word.clear();
        }
    }
    if (!word.isEmpty())
        words.append(word);
    return words;
}

// The zones that end the TZID, longest first ("Europe/Paris", whose ids have three parts at most),
// then those whose city is among its last words, the last first.
QList<QByteArray> TailZones(const QByteArray& tzid, const QList<QByteArray>& available)
{
    const QSet<QByteArray> known(available.cbegin(), available.cend());
    QList<QByteArray> zones;
    qsizetype slash = tzid.size();
    QList<QByteArray> tails;
    for (int parts = 0; parts < LongestZoneIdParts && slash > 0; ++parts) {
        slash = tzid.lastIndexOf('/', slash - 1);
        if (slash < 0)
            break;
        tails.prepend(tzid.mid(slash + 1));
    }
    for (const QByteArray& tail : tails)
        if (known.contains(tail))
            zones.append(tail);
    QHash<QByteArray, QList<QByteArray>> byCity;
    for (const QByteArray& id : available)
        byCity[Words(id.mid(id.lastIndexOf('/') + 1)).join(' ')].append(id);
    const QList<QByteArray> words = Words(tzid.right(LongestTail));
    for (qsizetype end = words.size(); end > 0; --end)
        for (qsizetype length = 1; length <= std::min(LongestCityWords, end); ++length)
            zones.append(byCity.value(words.mid(end - length, length).join(' ')));
    return zones;
}

// The zones the TZID or the VTIMEZONE name outright.
QList<QByteArray> NamedZones(const QByteArray& tzid, icalcomponent* vtimezone)
{
    QList<QByteArray> zones{tzid};
    const QByteArray windows = QTimeZone::windowsIdToDefaultIanaId(tzid);
    if (!windows.isEmpty())
        zones.append(windows);
    zones.append(QTimeZone::windowsIdToIanaIds(tzid));
    const QString location = PropertyText(FirstXProperty(vtimezone, "X-LIC-LOCATION")).trimmed();
    if (!location.isEmpty())
        zones.append(location.toUtf8());
    return zones;
}

} // namespace

QTimeZone TEquivalentZones::Of(icaltimezone* file, const QByteArray& tzid, TZoneYears years)
{
    icalcomponent* vtimezone = icaltimezone_get_component(file);
    if (!vtimezone)
        return QTimeZone();
    qint64 from = QDateTime(QDate(years.First, 1, 1), QTime(0, 0), QTimeZone::utc()).toSecsSinceEpoch();
    qint64 to = QDateTime(QDate(years.Last + 1, 1, 1), QTime(0, 0), QTimeZone::utc()).toSecsSinceEpoch();
    if (const std::optional<qint64> first = FirstObservance(vtimezone); first && *first > from) {
        from = *first;
        to = std::max(to, from + 366 * SecondsPerDay);
    }
    const TFileOffsets offsets = FileOffsets(file, from, to);

    QSet<QByteArray> tried;
    const auto agrees = [&](const QByteArray& id) {
        const QTimeZone& zone = Zone(id);
        return zone.isValid() && Agrees(zone, offsets);
    };
    const auto firstAgreeing = [&](const QList<QByteArray>& ids) {
        for (const QByteArray& id : ids) {
            if (id.isEmpty() || tried.contains(id))
                continue;
            tried.insert(id);
            if (agrees(id))
                return Zone(id);
        }
        return QTimeZone();
    };
    if (const QTimeZone named = firstAgreeing(NamedZones(tzid, vtimezone)); named.isValid())
        return named;
    if (const QTimeZone tail = firstAgreeing(TailZones(tzid, Available())); tail.isValid())
        return tail;
    // No named zone keeps the VTIMEZONE's rules over those years: cut short to one observance, stale
    // or inconsistent, as some programs write them. A TZID that is exactly the name of a zone (its
    // IANA id, or a Windows zone name) is then the better witness; a name Qt merely accepts
    // ("Eastern") is not.
    const QTimeZone exact = ExactlyNamed(tzid);
    if (offsets.Changes.empty())
        return exact.isValid() ? exact : QTimeZone(offsets.First);
    // Of the zones that agree, the main one of its Windows name if it agrees too: New York rather
    // than Detroit, which shares its rules and comes first.
    for (const QByteArray& id : Available()) {
        if (tried.contains(id) || !agrees(id))
            continue;
        const QByteArray main = QTimeZone::windowsIdToDefaultIanaId(QTimeZone::ianaIdToWindowsId(id));
        return Zone(!main.isEmpty() && agrees(main) ? main : id);
    }
    return exact;
}

QTimeZone TEquivalentZones::ExactlyNamed(const QByteArray& tzid)
{
    if (Available().contains(tzid))
        return Zone(tzid);
    const QByteArray windows = QTimeZone::windowsIdToDefaultIanaId(tzid);
    return windows.isEmpty() ? QTimeZone() : Zone(windows);
}

const QList<QByteArray>& TEquivalentZones::Available()
{
    if (available_.isEmpty())
        available_ = QTimeZone::availableTimeZoneIds();
    return available_;
}

const QTimeZone& TEquivalentZones::Zone(const QByteArray& id)
{
    auto zone = zones_.find(id);
    if (zone == zones_.end())
        zone = zones_.emplace(id, QTimeZone(id)).first;
    return zone->second;
}

} // namespace velmo
