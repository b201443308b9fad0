#include "events/reminders.h"

#include "app/dates/uni_dates.h"
#include "events/event_lines.h"
#include "events/year_events.h"

#include <algorithm>

namespace velmo {

namespace {

constexpr int NextEventCount = 5;

bool AllDigits(const QString& text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QString AgeText(int age)
{
    if (age < 0)
        return QStringLiteral("Pas encore né");
    if (age == 0)
        return QStringLiteral("Naissance");
    return QStringLiteral("%1 ans").arg(age);
}

} // namespace

QString CheckBirthday(const QString& line, TDateTime d)
{
    const qsizetype p = line.indexOf(u'(');
    if (p < 0 || !StartsWithDigit(line) || p + 1 >= line.size() || !AllDigits(line.mid(p + 1, 1)))
        return line;
    const QString year = line.mid(p + 1, 4);
    if (!AllDigits(year))
        return line;
    return line.left(p) + u'(' + AgeText(DatePart(0, d) - year.toInt()) + u')';
}

QString BirthdayLine(const QString& name, int month, int day, std::optional<int> year)
{
    QString text = QStringLiteral("Anniversaire de ") + QString(name).replace(u'(', u'[').replace(u')', u']');
    if (year)
        text += QStringLiteral(" (%1)").arg(*year, 4, 10, QLatin1Char('0'));
    return GregorianLine(month, day, text);
}

QStringList getNextEvents(const TYearEventsOf& yearEventsOf, TDateTime d)
{
    QStringList lines{QStringLiteral("%1 prochains évènements:").arg(NextEventCount)};
    for (int day = 2; day <= 365 && lines.size() <= NextEventCount; ++day) {
        const TDateTime e = d + day;
        lines << EventsOfDay(yearEventsOf(DatePart(0, e)), false, e);
    }
    while (lines.size() > NextEventCount + 1)
        lines.removeLast();
    return lines;
}

} // namespace velmo
