// The search of appointments by text.
#include "agenda/agenda_search.h"

#include <QStringList>
#include <algorithm>

namespace velmo {
namespace {

// How far a series is looked ahead, in growing steps, for the occurrence to show: a daily series
// finds its next one in the first month without listing ten years of dates.
constexpr int SearchMonths[] = {1, 12, 120};

QDateTime OccurrenceToShow(const TAgendaStorage& storage, const TAppointment& item, const QDateTime& now)
{
    if (!item.IsRecurring())
        return item.Start;
    const QDateTime from = std::max(now, item.Start);
    for (int months : SearchMonths) {
        const QList<QDateTime> next = storage.SeriesStarts(item, from, now.addMonths(months));
        if (!next.isEmpty())
            return next.first();
    }
    const QList<QDateTime> past = storage.SeriesStarts(item, item.Start, now);
    return past.isEmpty() ? item.Start : past.last();
}

} // namespace

QString SearchKey(const QString& text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString key;
    key.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing)
            key.append(c.toCaseFolded());
    return key;
}

QList<TSearchHit> SearchAppointments(const TAgendaStorage& storage, const QString& text, const QDateTime& now)
{
    const QStringList words = SearchKey(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QList<TSearchHit> hits;
    if (words.isEmpty())
        return hits;
    for (const TAppointment& item : storage.Appointments()) {
        const QString haystack = SearchKey(item.Caption + QLatin1Char('\n') + item.Location + QLatin1Char('\n') + item.Message);
        if (std::all_of(words.begin(), words.end(), [&](const QString& word) { return haystack.contains(word); }))
            hits.append(TSearchHit{item, OccurrenceToShow(storage, item, now)});
    }
    std::stable_sort(hits.begin(), hits.end(), [](const TSearchHit& a, const TSearchHit& b) { return a.Shown < b.Shown; });
    return hits;
}

} // namespace velmo
