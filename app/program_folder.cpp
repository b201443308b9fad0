#include "app/program_folder.h"

#include "common/errors/error.h"
#include "common/errors/error_message.h"
#include "common/file_bytes.h"
#include "common/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace velmo {

namespace {

// The names of the shipped files the user's folder has received, one per line: a file the user
// deletes afterwards stays deleted.
const char* const SeedRecordName = ".velmo-seeded";

QString WithSlash(const QString& folder)
{
    return folder.isEmpty() || folder.endsWith(u'/') ? folder : folder + u'/';
}

// Creates each missing level of the folder readable by its owner only, as the XDG base directory
// rules ask. Throws EVelmoError (FolderNotCreated).
void MakePrivateFolder(const QString& folder)
{
    const QByteArray path = QFile::encodeName(QDir::cleanPath(folder));
    for (qsizetype slash = path.indexOf('/', 1); ; slash = path.indexOf('/', slash + 1)) {
        const QByteArray level = slash < 0 ? path : path.left(slash);
        if (::mkdir(level.constData(), 0700) != 0 && errno != EEXIST) {
            // ENOTDIR: a file holds the name of one of the levels.
            const TFileProblem problem = errno == ENOTDIR ? TFileProblem::NotAFolder : WriteProblemOf(errno);
            throw EVelmoError(TErrorCode::FolderNotCreated, {folder.toStdString(), FileProblemText(problem)});
        }
        if (slash < 0)
            break;
    }
    if (!QFileInfo(folder).isDir())
        throw EVelmoError(TErrorCode::FolderNotCreated,
                          {folder.toStdString(), FileProblemText(TFileProblem::NotAFolder)});
}

void SeedUserFolder(const QString& userFolder, const QString& shippedFolder)
{
    const QString recordPath = userFolder + QLatin1String(SeedRecordName);
    QStringList received = QFileInfo::exists(recordPath) ? ReadTextLines(recordPath) : QStringList();
    const QStringList shipped = shippedFolder.isEmpty()
        ? QStringList()
        : QDir(shippedFolder).entryList(QDir::Files | QDir::Readable, QDir::Name);
    bool changed = false;
    for (const QString& name : shipped) {
        if (received.contains(name))
            continue;
        CreateFileBytes(userFolder + name, ReadFileBytes(shippedFolder + name));
        received << name;
        changed = true;
    }
    if (changed)
        WriteTextLines(recordPath, received);
}

// True when the folder holds the program's data files (its city list "villes.vlm").
bool HoldsDataFiles(const QString& folder)
{
    return !folder.isEmpty() && QFileInfo(WithSlash(folder) + QStringLiteral("villes.vlm")).isFile();
}

} // namespace

QString UserDataFolder(const QString& xdgDataHome, const QString& home)
{
    if (QDir::isAbsolutePath(xdgDataHome))
        return WithSlash(QDir::cleanPath(xdgDataHome)) + QStringLiteral("velmo/");
    if (QDir::isAbsolutePath(home))
        return WithSlash(QDir::cleanPath(home)) + QStringLiteral(".local/share/velmo/");
    return QString();
}

TFolderPlaces RunningPlaces()
{
    TFolderPlaces places;
    const QString executable = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    if (!executable.isEmpty()) {
        places.ExecutableFolder = WithSlash(QFileInfo(executable).absolutePath());
        places.ShippedDataFolder =
            WithSlash(QDir::cleanPath(places.ExecutableFolder + QStringLiteral(VELMO_SHIPPED_DATA_FROM_BIN)));
    }
    places.UserFolder = UserDataFolder(qEnvironmentVariable("XDG_DATA_HOME"), qEnvironmentVariable("HOME"));
    return places;
}

TProgramFolder ChooseProgramFolder(const std::optional<QString>& given, const TFolderPlaces& places)
{
    if (given) {
        const QDir dir(*given);
        if (given->isEmpty() || !dir.exists())
            throw EVelmoError(TErrorCode::BadCommandLine, {"dossier introuvable « " + given->toStdString() + " »"});
        return {TProgramFolderCase::Given, WithSlash(dir.absolutePath())};
    }
    const QByteArray executable = QFile::encodeName(places.ExecutableFolder);
    if (HoldsDataFiles(places.ExecutableFolder) && ::access(executable.constData(), W_OK) == 0)
        return {TProgramFolderCase::Executable, places.ExecutableFolder};
    return {TProgramFolderCase::User, places.UserFolder};
}

void PrepareProgramFolder(const TProgramFolder& folder, const TFolderPlaces& places)
{
    if (folder.Case != TProgramFolderCase::User)
        return;
    if (folder.Path.isEmpty())
        throw EVelmoError(TErrorCode::NoUserFolder);
    MakePrivateFolder(folder.Path);
    SeedUserFolder(folder.Path, QFileInfo(places.ShippedDataFolder).isDir() ? places.ShippedDataFolder : QString());
}

QString SettingsFileOf(const TProgramFolder& folder)
{
    return folder.Case == TProgramFolderCase::Executable ? QString() : folder.Path + QStringLiteral("velmo.ini");
}

QString DescribeProgramFolder(const TProgramFolder& folder)
{
    switch (folder.Case) {
    case TProgramFolderCase::Given:
        return folder.Path + QStringLiteral(" (dossier donné par --folder)");
    case TProgramFolderCase::Executable:
        return folder.Path + QStringLiteral(" (dossier de l'exécutable, qui contient les données)");
    case TProgramFolderCase::User:
        return folder.Path.isEmpty()
            ? QString::fromStdString(FrenchSentence(TErrorCode::NoUserFolder, {}))
            : folder.Path + QStringLiteral(" (dossier de l'utilisateur, créé au premier démarrage)");
    }
    return folder.Path;
}

} // namespace velmo
