#pragma once
// Two versions of the agenda that changed apart made one, appointment by appointment (by UID and
// RECURRENCE-ID), so that neither loses anything: the storage's and the file that another writer
// changed meanwhile.
#include "agenda/agenda_content.h"

#include <QList>
#include <QStringList>

namespace velmo {

struct TAgendaMerge {
    TAgendaContent Content;
    int Taken = 0;   // appointments taken from the other version: changed or added there
    int Removed = 0; // appointments removed because the other version deleted them
    // The subjects of the copies kept of the versions that lost a conflict ("Réunion (conflit)").
    QStringList Copies;
    // The result holds what the other version does not: it is to be written.
    bool OursKept = false;
};

// Three-way, by each appointment's text against the base: changed only there, theirs; changed
// only here, ours; changed on both sides, the winner of OursWins with a ConflictCopy of the other
// (none when both made the same appointment); added on either side, kept; deleted on one side and
// unchanged on the other, deleted; deleted on one side and changed on the other, the changed one.
// Theirs first in their order, then ours, then the copies; the parts kept are theirs. An occurrence
// changed alone whose series is no longer there is kept as an appointment of its own, among the
// copies.
// An appointment of ours is unchanged when its text holds the source whose hash is in the base;
// one of theirs when its text's source has the base's hash.
TAgendaMerge MergeAgendas(const TAgendaContent& ours, const TAgendaBase& base, const TAgendaContent& theirs);

// Which of two versions changed apart wins: the higher SEQUENCE, then the later LAST-MODIFIED (an
// unknown one is the earliest); on a tie, ours.
bool OursWins(const TAppointment& ours, const TAppointment& theirs);
// The version that lost, kept beside the winner: a new UID, alone (an overridden occurrence
// becomes a single appointment), " (conflit)" after its subject.
TAppointment ConflictCopy(const TAppointment& loser);

} // namespace velmo
