#include "app/parameters/clock_change.h"

#include "app/dates/calendar_names.h"
#include "common/ui/message_box.h"

#include <cmath>
#include <cstdlib>

namespace velmo {

namespace {

constexpr qint64 SecondsPerMinute = 60;
constexpr qint64 SecondsPerHour = 60 * SecondsPerMinute;
constexpr qint64 SecondsPerDay = 24 * SecondsPerHour;

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// "plus tard" or "plus tôt": where the server stands from the computer.
QString Direction(const QDateTime& computer, const QDateTime& server)
{
    return server >= computer ? QStringLiteral("plus tard") : QStringLiteral("plus tôt");
}

QString BothClocks(const QString& host, const QDateTime& computer, const QDateTime& server, const QString& difference)
{
    return QStringLiteral("L'horloge de l'ordinateur indique le %1.\nLe serveur « %2 » indique le %3 (%4).")
        .arg(FrenchDateTime(computer), host, FrenchDateTime(server), difference);
}

} // namespace

TClockChange ClockChangeFor(const QDateTime& computer, const QDateTime& server)
{
    if (server > computer.addYears(1) || server < computer.addYears(-1))
        return TClockChange::Refuse;
    if (std::llabs(computer.secsTo(server)) > ClockChangeAskedAboveSeconds)
        return TClockChange::Ask;
    return TClockChange::Apply;
}

QString FrenchDateTime(const QDateTime& instant)
{
    const QDateTime local = instant.toLocalTime();
    const QDate date = local.date();
    const QString day = date.day() == 1 ? QStringLiteral("1er") : QString::number(date.day());
    return QStringLiteral("%1 %2 %3 %4 à %5")
        .arg(FromUtf8(WeekdayNames[date.dayOfWeek() % 7]), day, // dayOfWeek: 7 for Sunday, the names' first
             FromUtf8(LowerFirst(GregorianMonthNames[date.month() - 1])), QString::number(date.year()),
             local.time().toString(QStringLiteral("HH:mm:ss")));
}

QString DurationText(qint64 seconds)
{
    seconds = std::llabs(seconds);
    const qint64 days = seconds / SecondsPerDay;
    const qint64 hours = seconds % SecondsPerDay / SecondsPerHour;
    const qint64 minutes = seconds % SecondsPerHour / SecondsPerMinute;
    const qint64 rest = seconds % SecondsPerMinute;
    QStringList parts;
    if (days > 0)
        parts << QStringLiteral("%1 %2").arg(days).arg(days == 1 ? QStringLiteral("jour") : QStringLiteral("jours"));
    if (hours > 0)
        parts << QStringLiteral("%1 h").arg(hours);
    if (minutes > 0)
        parts << QStringLiteral("%1 min").arg(minutes);
    if (rest > 0 || parts.isEmpty())
        parts << QStringLiteral("%1 s").arg(rest);
    return parts.join(u' ');
}

QString ClockChangeQuestion(const QString& host, const QDateTime& computer, const QDateTime& server)
{
    const QString difference = DurationText(computer.secsTo(server)) + u' ' + Direction(computer, server);
    return BothClocks(host, computer, server, difference) +
           QStringLiteral("\n\nRégler l'horloge de l'ordinateur sur l'heure du serveur ?");
}

QString ClockChangeRefusal(const QString& host, const QDateTime& computer, const QDateTime& server)
{
    return BothClocks(host, computer, server, QStringLiteral("plus d'un an ") + Direction(computer, server)) +
           QStringLiteral("\n\nUne heure aussi éloignée n'est pas crédible : l'horloge de l'ordinateur n'a pas été "
                          "modifiée. Choisissez un autre serveur de temps dans la liste ; si c'est l'horloge de "
                          "l'ordinateur qui est fausse, réglez-la dans les paramètres du système.");
}

bool ClockChangeAccepted(const QString& host, double offsetSeconds)
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime computer = now.addMSecs(-now.time().msec());
    const QDateTime server = computer.addSecs(std::llround(offsetSeconds));
    switch (ClockChangeFor(computer, server)) {
    case TClockChange::Apply:
        return true;
    case TClockChange::Ask:
        return MsgBox(ClockChangeQuestion(host, computer, server), MB_YESNO) == IDYES;
    case TClockChange::Refuse:
        MsgBox(ClockChangeRefusal(host, computer, server), MB_OK | MB_ICONINFORMATION);
        return false;
    }
    return false;
}

} // namespace velmo
