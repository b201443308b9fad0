// Recurrences in French words.
#include "agenda/recurrence_words.h"

#include "agenda/icalendar_parts.h"
#include "agenda/icalendar_recurrence.h"
#include "agenda/icalendar_zones.h"
#include "agenda/kept_rule.h"
#include "app/dates/calendar_names.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <libical/ical.h>
#include <optional>

namespace velmo {

namespace {

// The items of a list named at most, and the beginning of a rule shown as the file gives it.
constexpr int MaxListed = 5;
// Counted in characters of the decoded text, not in bytes of the file; the "…" that marks the cut
// comes on top of it.
constexpr qsizetype MaxShownRule = 200;

// Used once, on the finished sentence: the pieces stay in lower case so that each can stand
// anywhere in it.
QString UpperInitial(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// "a", "a et b", "a, b et c"; past MaxListed items, the first ones and "n autres" (with the noun).
QString Joined(QStringList items, const QString& noun = QString())
{
    if (items.size() > MaxListed) {
        // Counted before the list is cut: 7 items with the noun "dates" give the first five, then
        // "2 autres dates" as a sixth item, which the last line joins with "et".
        const qsizetype others = items.size() - MaxListed;
        items = items.first(MaxListed);
        items.append(QStringLiteral("%1 autres").arg(others) + (noun.isEmpty() ? QString() : u' ' + noun));
    }
    // value(0) gives an empty string for an empty list, where last() below needs at least one
    // item.
    if (items.size() <= 1)
        return items.value(0);
    return items.first(items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" et ") + items.last();
}

// The values of one of libical's lists, up to its end, each once in the order given.
QList<int> Values(const short* list, int size)
{
    QList<int> values;
    // libical ends a list shorter than its array with ICAL_RECURRENCE_ARRAY_MAX; the size stops
    // the loop when the array is full and has no such mark.
    for (int i = 0; i < size && list[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i)
        if (!values.contains(list[i]))
            values.append(list[i]);
    return values;
}

// Seconds are shown only when they are not zero: "15:30", but "15:30:20".
QString Clock(const QTime& time)
{
    return time.toString(time.second() ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm"));
}

// "chaque mois", "toutes les 2 heures": the rule's frequency, its first letter in lower case as
// every part of a rule's words.
QString Every(icalrecurrencetype_frequency frequency, int interval)
{
    // RuleWords raises the interval to at least 1 before it calls this, so the plural forms start
    // at 2.
    const bool one = interval == 1;
    switch (frequency) {
    case ICAL_SECONDLY_RECURRENCE:
        return one ? QStringLiteral("chaque seconde") : QStringLiteral("toutes les %1 secondes").arg(interval);
    case ICAL_MINUTELY_RECURRENCE:
        return one ? QStringLiteral("chaque minute") : QStringLiteral("toutes les %1 minutes").arg(interval);
    case ICAL_HOURLY_RECURRENCE:
        return one ? QStringLiteral("toutes les heures") : QStringLiteral("toutes les %1 heures").arg(interval);
    case ICAL_DAILY_RECURRENCE:
        return one ? QStringLiteral("tous les jours") : QStringLiteral("tous les %1 jours").arg(interval);
    case ICAL_WEEKLY_RECURRENCE:
        return one ? QStringLiteral("chaque semaine") : QStringLiteral("toutes les %1 semaines").arg(interval);
    case ICAL_MONTHLY_RECURRENCE:
        return one ? QStringLiteral("chaque mois") : QStringLiteral("tous les %1 mois").arg(interval);
    // The yearly rule: RuleWords has already returned for ICAL_NO_RECURRENCE, and the other
    // frequencies have their case above.
    default:
        return one ? QStringLiteral("chaque année") : QStringLiteral("tous les %1 ans").arg(interval);
    }
}

// "le 2e", "l'avant-dernier", "la 1re", "la dernière": a position with its article.
QString WithArticle(int position, bool feminine)
{
    // The article is elided before "avant", so this position cannot take the "le " or "la " put
    // before the others.
    if (position == -2)
        return feminine ? QStringLiteral("l'avant-dernière") : QStringLiteral("l'avant-dernier");
    if (!feminine)
        return QStringLiteral("le ") + PositionWords(position);
    // PositionWords gives masculine words. Only 1 and -1 (and -2 above) differ in the feminine;
    // "2e" or "3e en partant de la fin" serve both.
    if (position == 1)
        return QStringLiteral("la 1re");
    if (position == -1)
        return QStringLiteral("la dernière");
    return QStringLiteral("la ") + PositionWords(position);
}

// BYDAY: "le lundi et le mercredi", "le 2e et le 4e mardi", "les jours ouvrables".
QString DaysWords(const QList<int>& encoded)
{
    QList<int> days; // in the order they first come
    // libical packs a weekday and its position into one number, position 0 meaning every such day.
    // Positions are grouped by day so that the name is said once: 2TU,4TU gives one day with {2,
    // 4}, hence "le 2e et le 4e mardi". The hash has no order of its own, which is why `days`
    // keeps it.
    QHash<int, QList<int>> positions;
    for (int value : encoded) {
        const int day = QtWeekDay(icalrecurrencetype_day_day_of_week(short(value)));
        if (!positions.contains(day))
            days.append(day);
        positions[day].append(icalrecurrencetype_day_position(short(value)));
    }
    const QList<int> workDays = {1, 2, 3, 4, 5};
    // A sorted copy, so that FR,MO,TU,WE,TH is recognised as the working days too, while other
    // lists are still worded in the order of the file.
    QList<int> sorted = days;
    std::sort(sorted.begin(), sorted.end());
    // A day that also has a numbered position (MO,1MO gives {0, 1}) fails here, as "les jours
    // ouvrables" would lose that position.
    const bool everyOne =
        std::all_of(days.begin(), days.end(), [&](int day) { return positions[day] == QList<int>{0}; });
    if (everyOne && sorted == workDays)
        return QStringLiteral("les jours ouvrables");
    QStringList items;
    for (int day : days) {
        const QString name = WeekDayName(day);
        QStringList counted;
        for (int position : positions[day]) {
            if (position == 0)
                items.append(QStringLiteral("le ") + name);
            else if (position < -2)
                items.append(QStringLiteral("le %1 %2 en partant de la fin").arg(Ordinal(-position), name));
            else
                counted.append(WithArticle(position, false));
        }
        // The day's positions become a single item here, so the limit of Joined applies once to
        // the positions of a day and again to the whole list.
        if (!counted.isEmpty())
            items.append(Joined(counted) + u' ' + name);
    }
    return Joined(items);
}

// BYMONTHDAY: "le 1er, le 15 et le dernier jour".
QString MonthDaysWords(const QList<int>& days)
{
    QStringList items;
    for (int day : days) {
        // Three forms: 15 gives "le 15", -1 gives "le dernier jour", and -3 gives "le 3e jour en
        // partant de la fin", where "jour" has to come before the end of the phrase.
        if (day > 0)
            items.append(QStringLiteral("le ") + (day == 1 ? QStringLiteral("1er") : QString::number(day)));
        else if (day >= -2)
            items.append(WithArticle(day, false) + QStringLiteral(" jour"));
        else
            items.append(QStringLiteral("le %1 jour en partant de la fin").arg(Ordinal(-day)));
    }
    return Joined(items);
}

// A list of positions with their article: "le 1er et le 100e", "la 1re et la dernière".
QString PositionsWords(const QList<int>& positions, bool feminine)
{
    QStringList items;
    for (int position : positions)
        items.append(WithArticle(position, feminine));
    return Joined(items);
}

QString WeeksWords(const QList<int>& weeks)
{
    QStringList items;
    for (int week : weeks) {
        // A positive number is the week's name in the year ("la semaine 12"); a negative one
        // counts from the year's end and needs the feminine: "la dernière semaine".
        if (week > 0)
            items.append(QStringLiteral("la semaine %1").arg(week));
        else
            items.append(WithArticle(week, true) + QStringLiteral(" semaine"));
    }
    return Joined(items);
}

// BYHOUR, BYMINUTE, BYSECOND: "à 9 h et 17 h", "aux minutes 0 et 30", "à la seconde 0".
QString TimesWords(const QList<int>& values, const QString& one, const QString& many, const QString& unit)
{
    QStringList items;
    for (int value : values)
        items.append(QString::number(value) + unit);
    // The opening words come once, chosen by the number of values, while the unit is repeated on
    // each: "à 9 h et 17 h".
    return (values.size() == 1 ? one : many) + Joined(items);
}

QString UntilWords(const icaltimetype& until, const QTimeZone& zone, bool allDay)
{
    const QDate date = DateOf(until);
    // The empty text is taken out of the parts by RuleWords, so the rule is then worded without
    // its end.
    if (!date.isValid())
        return QString();
    if (until.is_date || allDay)
        return QStringLiteral("jusqu'au ") + DayWords(UntilDate(until, zone));
    // A UTC end is moved to the clocks of `zone`, and the day is read after that move: 23:30 UTC
    // on 15 March is 00:30 on the 16th in Paris. An end without UTC is already on the clocks of
    // `zone`, and the conversion leaves it as it is.
    QDateTime time(date, TimeOfDay(until), icaltime_is_utc(until) ? QTimeZone::utc() : zone);
    time = time.toTimeZone(zone);
    return QStringLiteral("jusqu'au %1 à %2").arg(DayWords(time.date()), Clock(time.time()));
}

// The words are a head (the frequency, with its months) and parts joined by commas: which dates,
// at which times, then the first day of the week and the end. A rule libical cannot read skips all
// this and is returned as text.
QString RuleWords(const QByteArray& value, const QTimeZone& zone, bool allDay)
{
    icalrecurrencetype rule = icalrecurrencetype_from_string(value.constData());
    // libical allocates this string for the caller. It is released here, before the early return,
    // so that both ways out free it; nothing below may read it.
    icalmemory_free_buffer(rule.rscale);
    if (rule.freq == ICAL_NO_RECURRENCE) {
        QString shown = QString::fromUtf8(value);
        if (shown.size() > MaxShownRule)
            shown = shown.first(MaxShownRule) + u'…';
        return shown;
    }
    // An interval of 0 or less is worded as 1.
    const int interval = std::max<int>(rule.interval, 1);
    const QList<int> days = Values(rule.by_day, ICAL_BY_DAY_SIZE);
    const QList<int> months = Values(rule.by_month, ICAL_BY_MONTH_SIZE);
    const QList<int> monthDays = Values(rule.by_month_day, ICAL_BY_MONTHDAY_SIZE);
    const QList<int> yearDays = Values(rule.by_year_day, ICAL_BY_YEARDAY_SIZE);
    const QList<int> weeks = Values(rule.by_week_no, ICAL_BY_WEEKNO_SIZE);
    const QList<int> positions = Values(rule.by_set_pos, ICAL_BY_SETPOS_SIZE);
    const QList<int> hours = Values(rule.by_hour, ICAL_BY_HOUR_SIZE);
    const QList<int> minutes = Values(rule.by_minute, ICAL_BY_MINUTE_SIZE);
    const QList<int> seconds = Values(rule.by_second, ICAL_BY_SECOND_SIZE);

    // True when BYDAY is the only list that can be set; the short form below would silently drop
    // any other.
    const bool onlyDays = months.isEmpty() && monthDays.isEmpty() && yearDays.isEmpty() && weeks.isEmpty() &&
                          positions.isEmpty() && hours.isEmpty() && minutes.isEmpty() && seconds.isEmpty();
    QString head = Every(rule.freq, interval);
    QStringList parts;
    // "tous les jours ouvrables" holds only for an interval of 1: every second week must keep
    // "toutes les 2 semaines, les jours ouvrables". The text compared must stay the very one
    // DaysWords returns, or the short form is never chosen.
    if (interval == 1 && onlyDays && (rule.freq == ICAL_DAILY_RECURRENCE || rule.freq == ICAL_WEEKLY_RECURRENCE) &&
        DaysWords(days) == QStringLiteral("les jours ouvrables")) {
        head = QStringLiteral("tous les jours ouvrables");
    } else {
        // Months join the head without a comma: "chaque année en mars".
        // icalrecurrencetype_month_month takes the plain month out of libical's value, which can
        // also carry a leap-month flag.
        if (!months.isEmpty()) {
            QStringList names;
            for (int month : months)
                names.append(QStringLiteral("en ") + MonthName(icalrecurrencetype_month_month(short(month))));
            head += u' ' + Joined(names);
        }
        if (!weeks.isEmpty())
            parts.append(WeeksWords(weeks));
        if (!yearDays.isEmpty())
            parts.append(PositionsWords(yearDays, false) + QStringLiteral(" jour de l'année"));
        if (!monthDays.isEmpty())
            parts.append(MonthDaysWords(monthDays));
        if (!days.isEmpty())
            parts.append(DaysWords(days));
        // After every part that names days, since "de ces dates" refers back to them: "le lundi et
        // le mardi, la dernière de ces dates".
        if (!positions.isEmpty())
            parts.append(PositionsWords(positions, true) + QStringLiteral(" de ces dates"));
    }
    if (!hours.isEmpty())
        parts.append(TimesWords(hours, QStringLiteral("à "), QStringLiteral("à "), QStringLiteral(" h")));
    if (!minutes.isEmpty())
        parts.append(TimesWords(minutes, QStringLiteral("à la minute "), QStringLiteral("aux minutes "), QString()));
    if (!seconds.isEmpty())
        parts.append(TimesWords(seconds, QStringLiteral("à la seconde "), QStringLiteral("aux secondes "), QString()));
    // Monday is the default of RFC 5545, so only another first day is told, and only for rules
    // that count in weeks.
    if (rule.week_start != ICAL_MONDAY_WEEKDAY && (rule.freq == ICAL_WEEKLY_RECURRENCE || !weeks.isEmpty()))
        parts.append(QStringLiteral("semaines commençant le ") + WeekDayName(QtWeekDay(rule.week_start)));
    // RFC 5545 does not allow COUNT and UNTIL together; should both be set, the count is the one
    // shown.
    if (rule.count > 0)
        parts.append(rule.count == 1 ? QStringLiteral("une fois") : QStringLiteral("%1 fois").arg(rule.count));
    else if (!icaltime_is_null_time(rule.until))
        parts.append(UntilWords(rule.until, zone, allDay));
    // Must come before the join: an empty part would leave two commas in a row or one at the end.
    parts.removeAll(QString());
    parts.prepend(head);
    return parts.join(QStringLiteral(", "));
}

// A date or a date-time of an RDATE as it is shown.
struct TShownDate {
    // On the clocks of the zone shown, whatever zone the file used.
    QDateTime Time;
    // True for a date alone: the 00:00 in Time is then only a filler and must not be shown.
    bool IsDate;
};

// The dates of an RDATE line: "25 décembre 2027", "25 décembre 2027 à 10:00", "25 décembre 2027
// de 10:00 à 12:00".
QStringList DatesWords(const QByteArray& line, const QTimeZone& zone, bool allDay)
{
    const QByteArray tzid = LineParameter(line, "TZID");
    // Stays invalid without a TZID or with one Qt does not know; the time is then read below on
    // the clocks of `zone`, as the file gives it.
    const QTimeZone named = tzid.isEmpty() ? QTimeZone() : QTimeZone(tzid);
    const auto shown = [&](const QByteArray& text) -> std::optional<TShownDate> {
        const icaltimetype time = icaltime_from_string(text.trimmed().constData());
        const QDate date = DateOf(time);
        if (icaltime_is_null_time(time) || !date.isValid())
            return std::nullopt;
        // A date alone is not converted: moving its midnight to another zone could change the day.
        if (time.is_date)
            return TShownDate{QDateTime(date, QTime(0, 0), zone), true};
        // Tested before the TZID, so a time ending in Z is UTC even on a line that names a zone.
        if (icaltime_is_utc(time))
            return TShownDate{QDateTime(date, TimeOfDay(time), QTimeZone::utc()).toTimeZone(zone), false};
        if (named.isValid())
            return TShownDate{QDateTime(date, TimeOfDay(time), named).toTimeZone(zone), false};
        return TShownDate{QDateTime(date, TimeOfDay(time), zone), false};
    };
    QStringList dates;
    for (const QByteArray& value : RuleLineValue(line).split(',')) {
        // A slash marks a period, "start/end" or "start/duration"; without one the whole value is
        // the start.
        const qsizetype slash = value.indexOf('/');
        const std::optional<TShownDate> start = shown(slash < 0 ? value : value.first(slash));
        if (!start)
            continue;
        QString text = DayWords(start->Time.date());
        if (!allDay && !start->IsDate) {
            // A duration such as PT2H is not a time for libical and gives no end. As with an end
            // on another day, only the start is then shown: 22:00 to 01:00 becomes "à 22:00".
            const std::optional<TShownDate> end = slash < 0 ? std::nullopt : shown(value.sliced(slash + 1));
            if (end && !end->IsDate && end->Time.date() == start->Time.date())
                text += QStringLiteral(" de %1 à %2").arg(Clock(start->Time.time()), Clock(end->Time.time()));
            else
                text += QStringLiteral(" à ") + Clock(start->Time.time());
        }
        dates.append(text);
    }
    return dates;
}

} // namespace

QString RecurrenceInWords(const QList<QByteArray>& lines, const QTimeZone& zone, bool allDay)
{
    QStringList rules;
    QStringList exclusions;
    QStringList dates;
    // The lines are sorted by kind, so the sentence runs rules, added dates, exclusions whatever
    // their order in the file. Lines with another name are passed over.
    for (const QByteArray& line : lines) {
        const QByteArray name = ContentLineName(line);
        if (name == "RRULE")
            rules.append(RuleWords(RuleLineValue(line), zone, allDay));
        else if (name == "EXRULE")
            exclusions.append(RuleWords(RuleLineValue(line), zone, allDay));
        else if (name == "RDATE")
            dates.append(DatesWords(line, zone, allDay));
    }
    QString text = rules.join(QStringLiteral(" ; et "));
    if (!dates.isEmpty()) {
        // The article follows the full number of dates, before Joined shortens the list.
        const QString listed = (dates.size() == 1 ? QStringLiteral("le ") : QStringLiteral("les ")) +
                               Joined(dates, QStringLiteral("dates"));
        // A series may have RDATEs and no RRULE; the sentence then starts with the dates, without
        // ", et".
        text += text.isEmpty() ? listed : QStringLiteral(", et ") + listed;
    }
    if (!exclusions.isEmpty())
        text += (text.isEmpty() ? QStringLiteral("sauf ") : QStringLiteral(", sauf ")) +
                exclusions.join(QStringLiteral(" ; et "));
    return UpperInitial(text);
}

QString Ordinal(int number)
{
    // Expects a positive number: callers turn a position from the end into its opposite first.
    return number == 1 ? QStringLiteral("1er") : QString::number(number) + u'e';
}

QString PositionWords(int position)
{
    if (position == -1)
        return QStringLiteral("dernier");
    if (position == -2)
        return QStringLiteral("avant-dernier");
    if (position < 0)
        return Ordinal(-position) + QStringLiteral(" en partant de la fin");
    return Ordinal(position);
}

QString WeekDayName(int qtDay)
{
    // Qt numbers Sunday 7, and the remainder makes it 0: the table is read as starting on Sunday,
    // with Monday at 1.
    return QString::fromUtf8(WeekdayNames[qtDay % 7].data(), qsizetype(WeekdayNames[qtDay % 7].size()));
}

QString MonthName(int month)
{
    // A rule can carry a month outside 1 to 12; its number is shown rather than reading beyond the
    // table.
    if (month < 1 || month > 12)
        return QString::number(month);
    return QString::fromStdString(LowerFirst(GregorianMonthNames[month - 1]));
}

QString OfMonth(int month)
{
    const QString name = MonthName(month);
    // These two letters cover avril, août and octobre, the French months that begin with a vowel.
    const bool vowel = name.startsWith(u'a') || name.startsWith(u'o');
    return (vowel ? QStringLiteral("d'") : QStringLiteral("de ")) + name;
}

QString DayWords(const QDate& date)
{
    return QStringLiteral("%1 %2 %3")
        .arg(date.day() == 1 ? QStringLiteral("1er") : QString::number(date.day()), MonthName(date.month()),
             QString::number(date.year()));
}

} // namespace velmo
