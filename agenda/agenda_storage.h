#pragma once
// The agenda's appointments, in memory: single appointments, series with their deleted
// occurrences, and the occurrences the user changed alone. It lists the occurrences between two
// instants (series expanded with libical's recurrence rules, the deleted occurrences left out,
// the changed ones put in their place) and tells its owner after every change. With them it keeps
// what its file held: each appointment's text while the appointment is unchanged, and the parts
// of the file it does not use.
#include "agenda/agenda_content.h"
#include "agenda/appointment.h"
#include "agenda/recurrence_expansion.h"

#include <QList>
#include <QTimeZone>
#include <functional>
#include <optional>

namespace velmo {

class TAgendaStorage {
public:
    // zone: the agenda's own time zone, in which the user enters times.
    explicit TAgendaStorage(const QTimeZone& zone = QTimeZone::systemTimeZone());

    const QTimeZone& Zone() const { return zone_; }
    // Every stored appointment: single ones, series and overridden occurrences, in storage order.
    const QList<TAppointment>& Appointments() const { return items_; }
    // The stored appointment of that Uid and RecurrenceId (invalid: the series or the single
    // appointment), or nullptr.
    const TAppointment* Find(const QString& uid, const QDateTime& recurrenceId = QDateTime()) const;

    // Replaces everything (loading a file), the texts and the parts kept too. Does not call the
    // change callback.
    void Assign(QList<TAppointment> appointments);
    void Assign(TAgendaContent content);
    // The appointments with their texts and the parts kept: what the file is to hold.
    TAgendaContent Content() const;
    // The text of each stored appointment that has one, by AppointmentKey.
    const QHash<QString, TAppointmentText>& Texts() const { return texts_; }
    // After a save: the source of each appointment's text is what was written for it.
    void TextsWritten(const QHash<QString, QByteArray>& sources);

    // The changes below (but Remove) raise the revision of the appointment they change above the
    // stored one and the one given, set its last change to now, and make its text forget its
    // source. An appointment given with the content it has already is no change.

    // Adds an appointment, a series or an overridden occurrence; an empty or already used Uid of
    // a single appointment or series is replaced by a new one. Returns the Uid kept. `carried`:
    // the lines its text carries on (an appointment of another calendar's file, TAppointmentText).
    QString Add(TAppointment appointment, QList<QByteArray> carried = {});
    // Replaces the stored appointment of the same Uid and RecurrenceId. When a series changes its
    // recurrence, start or time zone, its overridden occurrences and exceptions that no longer
    // fall on one of its dates are dropped; those of a rule kept as the file gave it all stay.
    void Replace(const TAppointment& appointment);
    // Removes a series (with its overridden occurrences) or a single appointment.
    void Remove(const QString& uid);
    // Removes one occurrence of a series: its original start becomes an exception, and its
    // override, if any, goes.
    void RemoveOccurrence(const QString& uid, const QDateTime& recurrenceId);
    // Changes one occurrence alone: the override is added or replaced (its RecurrenceId names the
    // occurrence, its Uid the series). An override added carries on the lines given, or else
    // those of its series (its attendees, categories, …).
    void SetOccurrence(const TAppointment& occurrence, std::optional<QList<QByteArray>> carried = std::nullopt);

    // The occurrences that overlap [from, to): Start < to and End > from, or Start in [from, to)
    // for an appointment without duration. Ordered by start, then by storage order.
    QList<TOccurrence> Occurrences(const QDateTime& from, const QDateTime& to) const;
    // The original starts of a series' occurrences in [from, to), exceptions left out.
    QList<QDateTime> SeriesStarts(const TAppointment& series, const QDateTime& from, const QDateTime& to) const;

    // Called after every change made through Add, Replace, Remove, RemoveOccurrence and
    // SetOccurrence.
    void SetChangeCallback(std::function<void()> callback) { changed_ = std::move(callback); }
    // The clock of the changes' times; the program's (AgendaNow) unless set.
    using TClock = std::function<QDateTime()>;
    void SetClock(TClock clock) { clock_ = std::move(clock); }

private:
    // Drops the exceptions and overridden occurrences that are no longer dates of that series.
    void DropStale(TAppointment series);
    // The item changes: a revision above `given` and its own, the time of now, no source.
    void Revise(TAppointment& item, int given);
    void Changed();

    QTimeZone zone_;
    QList<TAppointment> items_;
    QHash<QString, TAppointmentText> texts_;
    TKeptParts kept_;
    std::function<void()> changed_;
    TClock clock_;
    // The occurrences of the series, found once; the storage lives in one thread.
    mutable TExpansionCache expansions_;
};

// A new unique identifier for an appointment ("…@velmo").
QString NewAppointmentUid();

} // namespace velmo
