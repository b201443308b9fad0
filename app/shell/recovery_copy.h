#pragma once
// What a session's end could not save, kept in the program folder until the next start offers to
// restore it: the settings not written, the address book's lines added and removed, the agenda's
// appointments changed or added and those removed. One UTF-8 text file, the user's alone, that a
// person can read too.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

namespace velmo {

struct TRecoveryCopy {
    QDateTime Written;              // when the session ended
    QStringList Settings;           // name=value lines the settings file did not get
    QStringList ContactsAdded;      // address book lines (stored form) the file did not get
    QStringList ContactsRemoved;    // lines the file still holds that were removed
    QByteArray AgendaChanged;       // an iCalendar text: the appointments changed or added
    QStringList AgendaRemoved;      // the appointments removed, as the agenda names them

    bool IsEmpty() const;
    bool operator==(const TRecoveryCopy&) const = default;
};

// An earlier copy not yet restored, with a later one after it: the later settings come last (and
// so win), each list holds both, the agenda text holds both calendars.
TRecoveryCopy CombinedRecoveryCopies(const TRecoveryCopy& earlier, const TRecoveryCopy& later);

// The recovery copy of a program folder (ending with '/'): "velmo-recuperation.txt".
QString RecoveryCopyPath(const QString& programFolder);

// Writes the copy durably, mode 0600, over an older one. Throws EFileError.
void WriteRecoveryCopy(const QString& path, const TRecoveryCopy& copy);
// The copy of the file, or nothing when there is none. Throws EFileError when it cannot be read,
// EVelmoError (TextUnreadable) when it is not a recovery copy.
std::optional<TRecoveryCopy> ReadRecoveryCopy(const QString& path);
// Moves the copy aside under a name of its own ("velmo-recuperation-AAAAMMJJ-HHMMSS.txt"), where
// it is kept but no longer offered. Returns that name. Throws EFileError.
QString SetRecoveryCopyAside(const QString& path);

// What the copy holds, in French, for the question that offers it: "des paramètres, 2 contacts et
// 1 rendez-vous".
QString DescribeRecoveryCopy(const TRecoveryCopy& copy, int agendaItems);

} // namespace velmo
