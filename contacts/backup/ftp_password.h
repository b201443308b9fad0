#pragma once
// Where the password of the online backup lives: in the desktop's secret store when one answers,
// the settings file then holding none; otherwise scrambled under "Password" in the settings file.
#include "app/ini.h"
#include "common/system/secret_store.h"

namespace velmo {

enum class TPasswordPlace {
    Store,       // in the secret store; the settings file holds no password
    File,        // scrambled in the settings file: no store answered
    SessionOnly, // the user refused the store: kept in memory until the program ends
};

class TFtpPassword {
public:
    TFtpPassword(TIni& settings, TSecretStore& store) : settings_(settings), store_(store) {}

    // At start: the password from the file when it holds one (a value that is not hexadecimal
    // reads as an empty password), moved into the store when the store takes it; else the store's.
    // A settings file that keeps the password is made the user's alone (mode 0600) if it was not.
    QString Load();
    // When the user has finished editing it. A refused store never sends the password to the file.
    TPasswordPlace Save(const QString& password);

private:
    // Into the store; the file's copy goes once the store holds it.
    TPasswordPlace MoveToStore(const QString& password);

    TIni& settings_;
    TSecretStore& store_;
};

// The settings file holds the password (scrambled, which hides it from a glance only).
bool PasswordInSettings(const TIni& settings);

// The settings file's "Password" value made readable; one that is not hexadecimal reads as empty.
QString ReadablePassword(const QString& stored);

} // namespace velmo
