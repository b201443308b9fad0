#pragma once
// The alarms of the agenda: which occurrences ring in the minutes since the last check, at each of
// their reminders (or at their label's alarm), each once. A check covers every minute since the one
// before (ticks that miss a minute, a computer that slept, the time the program was closed), within
// a bound; a reminder of an occurrence that rang does not ring again, even when the clock is set
// back. A reminder at an instant rings once for its appointment, not for each occurrence.
#include "agenda/agenda_storage.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

namespace velmo {

struct TDueAlarm {
    TAppointment Occurrence; // the occurrence's fields, its own start and end in the agenda's zone
    QDateTime RecurrenceId;  // original start in its series, invalid for a single appointment
    QDateTime Moment;        // when it rings
};

// What the alarm window shows.
struct TAlarmNotice {
    QString Caption; // "Alarme - Le 14 déc. à 09 h 30"; all-day: "Alarme - Le " + the day of `now`
    QString Title;   // the subject
    QString Place;   // "Lieu : " + the location, or empty
    QString Message; // the notes
};

class TAgendaAlarms {
public:
    // How far back a check looks at most: a computer that slept longer loses the older alarms.
    static constexpr qint64 DefaultCatchUpSeconds = 12 * 3600;

    explicit TAgendaAlarms(const TAgendaStorage& storage) : storage_(storage) {}

    // The minute the previous session covered last: the next check starts after it.
    void CoveredUntil(const QDateTime& minute) { lastCovered_ = minute; }
    QDateTime LastCovered() const { return lastCovered_; }

    // The alarms whose moment falls after the last covered minute and up to `minute` (seconds
    // ignored), at most maxCatchUpSeconds back, by moment; the first check covers `minute` alone.
    // Set back, the clock covers `minute` again, and what already rang stays silent.
    QList<TDueAlarm> Check(const QDateTime& minute, qint64 maxCatchUpSeconds = DefaultCatchUpSeconds);

private:
    const TAgendaStorage& storage_;
    QDateTime lastCovered_;
    QHash<QString, QDateTime> rung_; // occurrence, reminder and moment → moment, for a day
};

TAlarmNotice AlarmNotice(const TDueAlarm& alarm, const QDateTime& now);

// The moment without its seconds and milliseconds.
QDateTime WholeMinute(const QDateTime& moment);

} // namespace velmo
