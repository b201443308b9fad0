#pragma once
// A reminder of an appointment as a calendar file gives it (a VALARM): when it rings, and its exact
// text, which carries what the agenda does not use (its action, its text, its sound, its repeats,
// the properties of other programs).
#include <QByteArray>
#include <QDateTime>

namespace velmo {

// What a reminder's moment is taken from.
enum class TTrigger {
    FromStart, // a signed duration from the occurrence's start
    FromEnd,   // a signed duration from the occurrence's end (RELATED=END)
    At,        // an instant, the same for every occurrence
    Unread     // a trigger the agenda cannot read: kept, never rings
};

struct TReminder {
    TTrigger Trigger = TTrigger::FromStart;
    qint64 OffsetSeconds = 0; // FromStart, FromEnd: negative before that instant
    QDateTime Moment;         // At
    // The VALARM exactly as the file gave it (line ends included), written back as it was; empty
    // for a reminder made here, which is written from its trigger.
    QByteArray Source;

    bool operator==(const TReminder&) const = default;
};

} // namespace velmo
