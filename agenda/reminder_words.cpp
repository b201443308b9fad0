// Reminders in French words.
#include "agenda/reminder_words.h"

#include "astro/calendar.h"

#include <QLocale>
#include <QStringList>

namespace velmo {

namespace {

constexpr qint64 SecondsPerMinute = 60;
constexpr qint64 SecondsPerHour = 60 * SecondsPerMinute;
constexpr qint64 SecondsPerWeek = 7 * SecondsPerDay;

// French keeps the singular up to 1: "1 jour", "2 jours".
QString Counted(qint64 count, const char* one, const char* several)
{
    return QStringLiteral("%1 %2").arg(count).arg(QString::fromUtf8(count > 1 ? several : one));
}

// "1 semaine et 2 jours", "3 h, 20 min et 5 s".
QString DurationWords(qint64 seconds)
{
    // Seconds is the unit's length; the two names are the same for units written as symbols.
    struct TUnit {
        qint64 Seconds;
        const char* One;
        const char* Several;
    };
    // From the longest to the shortest, since each unit takes what it can and leaves the rest to
    // the next. The last one is 1, so no second is lost.
    static constexpr TUnit Units[] = {
        {SecondsPerWeek, "semaine", "semaines"},
        {SecondsPerDay, "jour", "jours"},
        {SecondsPerHour, "h", "h"},
        {SecondsPerMinute, "min", "min"},
        {1, "s", "s"},
    };
    QStringList parts;
    for (const TUnit& unit : Units) {
        // Nine days are 777600 s: one week (604800) leaves 172800, which is two days, hence "1
        // semaine et 2 jours". Units that come to zero are not named.
        if (seconds >= unit.Seconds)
            parts.append(Counted(seconds / unit.Seconds, unit.One, unit.Several));
        seconds %= unit.Seconds;
    }
    // Needs at least one part, so a length of 1 s or more; RelativeWords answers for 0 before
    // calling.
    const QString last = parts.takeLast();
    return parts.isEmpty() ? last : parts.join(QStringLiteral(", ")) + QStringLiteral(" et ") + last;
}

QString RelativeWords(qint64 offset, const char* none, const char* before, const char* after)
{
    if (offset == 0)
        return QString::fromUtf8(none);
    // The sign only chooses the word: -900 is worded as 900 s, "15 min", followed by `before`.
    const qint64 length = offset < 0 ? -offset : offset;
    return DurationWords(length) + u' ' + QString::fromUtf8(offset < 0 ? before : after);
}

// "le 1er mars 2027 à 09:00".
QString InstantWords(const QDateTime& instant, const QTimeZone& zone)
{
    // Converted first, because the day as well as the time can differ from one zone to the other.
    const QDateTime shown = instant.toTimeZone(zone);
    // A fixed locale, so that the month is in French whatever the system's language.
    const QLocale french(QLocale::French, QLocale::France);
    const QDate day = shown.date();
    const QString dayOfMonth = day.day() == 1 ? QStringLiteral("1er") : QString::number(day.day());
    const QString time =
        shown.time().toString(shown.time().second() ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm"));
    return QStringLiteral("le %1 %2 %3 à %4")
        .arg(dayOfMonth, french.monthName(day.month()), QString::number(day.year()), time);
}

} // namespace

QString ReminderWords(const TReminder& reminder, const QTimeZone& zone)
{
    switch (reminder.Trigger) {
    case TTrigger::FromStart:
        return RelativeWords(reminder.OffsetSeconds, "au début", "avant", "après");
    case TTrigger::FromEnd:
        return RelativeWords(reminder.OffsetSeconds, "à la fin", "avant la fin", "après la fin");
    case TTrigger::At:
        // An invalid moment gives no words, as an unread trigger does.
        return reminder.Moment.isValid() ? InstantWords(reminder.Moment, zone) : QString();
    case TTrigger::Unread:
        break;
    }
    return {};
}

QString RemindersInWords(const QList<TReminder>& reminders, const QTimeZone& zone)
{
    QStringList words;
    for (const TReminder& reminder : reminders) {
        const QString one = ReminderWords(reminder, zone);
        // Reminders without words are left out, so that no separator stands alone.
        if (!one.isEmpty())
            words.append(one);
    }
    return words.join(QStringLiteral(" ; "));
}

} // namespace velmo
