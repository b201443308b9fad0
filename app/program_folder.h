#pragma once
// Where the program keeps its files: the data files it ships, the settings file "velmo.ini" and the
// user's own files (event files, address book, agenda, letters). A copy that carries its data
// files (the build tree, a portable folder) keeps everything beside its executable; an installed
// program finds its shipped data in <prefix>/share/velmo, never writes there, and works in the
// user's data folder, which it fills with a copy of the shipped files.
#include <QString>

#include <optional>

namespace velmo {

enum class TProgramFolderCase {
    Given,      // named with --folder
    Executable, // the executable's folder: it holds the data files and may be written
    User,       // the user's data folder, $XDG_DATA_HOME/velmo
};

// The folders the choice looks at; each ends with '/', or is empty when unknown.
struct TFolderPlaces {
    QString ExecutableFolder;
    QString ShippedDataFolder; // the installed data files
    QString UserFolder;
};

struct TProgramFolder {
    TProgramFolderCase Case = TProgramFolderCase::Executable;
    QString Path; // ends with '/'; empty for the user's folder when the environment names none
};

// The places of the running executable: its folder, the shipped data folder installed beside it
// and the user's data folder of the environment (UserDataFolder).
TFolderPlaces RunningPlaces();

// $XDG_DATA_HOME/velmo/ when XDG_DATA_HOME is an absolute path, else $HOME/.local/share/velmo/ when
// HOME is one; empty otherwise.
QString UserDataFolder(const QString& xdgDataHome, const QString& home);

// Looks, and creates nothing: the folder given, which must exist (refused as a command line,
// EVelmoError BadCommandLine, otherwise); else the executable's folder when it holds the data files
// and the user may write there; else the user's data folder.
TProgramFolder ChooseProgramFolder(const std::optional<QString>& given, const TFolderPlaces& places);

// Makes the chosen folder ready. The user's data folder is created when missing (private to the
// user) and receives a copy of each shipped data file it has not received before: a file already
// there is never replaced, and one the user deleted is not brought back. Throws EVelmoError
// (NoUserFolder) or EFileError.
void PrepareProgramFolder(const TProgramFolder& folder, const TFolderPlaces& places);

// The settings file of the folder: empty for the executable's folder, whose settings file is the
// executable's own (TIni::DefaultIniPath), else "velmo.ini" in the folder.
QString SettingsFileOf(const TProgramFolder& folder);

// Where the files are, in French, for the help text: the folder and why it is that one.
QString DescribeProgramFolder(const TProgramFolder& folder);

} // namespace velmo
