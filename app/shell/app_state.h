#pragma once
// The state that the tabs of the main window share: the chosen day, the place, the clock offset,
// the settings and the data lists. One instance, owned by the main window and passed by reference.
#include "app/ini.h"
#include "astro/calendar.h"
#include <QString>
#include <QStringList>
#include <memory>

namespace velmo {

struct AppState {
    QString ProgramFolder;          // ends with '/'
    std::unique_ptr<TIni> Settings; // null once the window has closed
    TDateTime SelectedDate = 0;     // whole day shown by the whole program
    bool Updating = true;           // suppresses nested refreshes of the day view
    int DeltaDays = 0;              // day offset of the event editor, -99..99
    int ZoneBiasHours = 0;
    int OffsetHours = 0;            // hours added to universal instants for display
    bool CheckUTC = false;          // display in universal time (mirrors the option box)
    double CityLatitude = 0;        // degrees, north positive
    double CityLongitude = 0;       // degrees, WEST positive
    QStringList Cities;             // lines of "villes.vlm"
    QStringList FirstNames;         // lines of "fetes.vlm"
    QStringList EventLines;         // lines of all event files
    QStringList BirthdayLines;      // event lines of the address book's birthdays (BirthdayLine)
    bool UseFTP = false;            // the online backup is in use (mirrors the option box)
    QString FtpPassword;            // the online backup's password, from the secret store or the settings
    // Why this window may write nothing in the program folder (another window holds it, or it is
    // read-only), in French; empty when it may. Every save is then refused with this sentence.
    QString ReadOnlyReason;

    bool ReadOnly() const { return !ReadOnlyReason.isEmpty(); }

    QString DataPath(const QString& fileName) const { return ProgramFolder + fileName; }
};

} // namespace velmo
