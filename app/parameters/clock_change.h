#pragma once
// What the parameters page does with the clock offset a time server gives: applied at once when
// small, applied on the user's yes when large, refused when more than a year away; and the French
// texts of the question and of the refusal. Instants are shown in the machine's time zone.
#include <QDateTime>
#include <QString>

namespace velmo {

enum class TClockChange { Apply, Ask, Refuse };

// A larger change of the clock, either way, is made only on the user's yes: a server that far off
// is more likely wrong than the computer.
constexpr qint64 ClockChangeAskedAboveSeconds = 10 * 60;

// For the computer's clock and the server's: Refuse when the server is more than a calendar year
// ahead or behind, Ask when more than ClockChangeAskedAboveSeconds, else Apply.
TClockChange ClockChangeFor(const QDateTime& computer, const QDateTime& server);

// "vendredi 1er janvier 2027 à 03:48:55", with the program's weekday and month names.
QString FrenchDateTime(const QDateTime& instant);

// A duration in whole days, hours, minutes and seconds, the zero ones left out: "31 min 15 s",
// "2 jours 1 h", "0 s".
QString DurationText(qint64 seconds);

// The question before a change that is asked: both dates, the difference, whether to change.
QString ClockChangeQuestion(const QString& host, const QDateTime& computer, const QDateTime& server);

// Why a change is refused and what to do instead.
QString ClockChangeRefusal(const QString& host, const QDateTime& computer, const QDateTime& server);

// Whether the clock may move by the offset the server gave: at once, after the question answered
// Yes, or never (the refusal shown). Both clocks are taken to the second from the machine's now.
bool ClockChangeAccepted(const QString& host, double offsetSeconds);

} // namespace velmo
