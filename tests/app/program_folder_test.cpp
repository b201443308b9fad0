// Where the program keeps its files: the folder given, the executable's folder of a copy that
// carries its data, or the user's data folder, created and filled with the shipped data files.
#include "app/program_folder.h"

#include "common/errors/error.h"
#include "common/errors/error_message.h"
#include "support/qstring_printer.h"
#include "support/read_only_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

namespace velmo {
namespace {

TEST(UserDataFolder, FollowsTheXdgRules)
{
    const struct {
        const char* xdgDataHome;
        const char* home;
        const char* folder;
    } cases[] = {
        {"/srv/donnees", "/home/anne", "/srv/donnees/velmo/"},
        {"/srv/donnees/", "/home/anne", "/srv/donnees/velmo/"},
        {"", "/home/anne", "/home/anne/.local/share/velmo/"},
        // A relative XDG_DATA_HOME is not used.
        {"donnees", "/home/anne/", "/home/anne/.local/share/velmo/"},
        {"", "", ""},
        {"", "anne", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UserDataFolder(QString::fromUtf8(c.xdgDataHome), QString::fromUtf8(c.home)), QString::fromUtf8(c.folder))
            << c.xdgDataHome << " | " << c.home;
}

class ProgramFolderTest : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return root.filePath(name) + u'/'; }
    void MakeFolder(const QString& name, const QStringList& files) const
    {
        ASSERT_TRUE(QDir(root.path()).mkpath(name));
        for (const QString& file : files) {
            QFile out(Path(name) + file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(file.toUtf8() + " livré\r\n");
        }
    }
    QByteArray Bytes(const QString& path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(absent)");
    }
    QStringList Entries(const QString& folder) const
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
    TFolderPlaces Places(const QString& executable) const
    {
        return {executable, Path(QStringLiteral("share/velmo")), Path(QStringLiteral("xdg/velmo"))};
    }

    QTemporaryDir root;
};

TEST_F(ProgramFolderTest, ChoosesTheFolderGivenThenACopyWithItsDataThenTheUserFolder)
{
    MakeFolder(QStringLiteral("portable"), {QStringLiteral("villes.vlm")});
    MakeFolder(QStringLiteral("usr/bin"), {QStringLiteral("velmo")});
    MakeFolder(QStringLiteral("choisi"), {});
    const TReadOnlyFolder readOnly({{QStringLiteral("villes.vlm"), "Paris=48.85,2.35\r\n"}});
    if (!readOnly.Problem().empty())
        GTEST_SKIP() << "needs a folder of its own that nobody may write: " << readOnly.Problem();
    const QString readOnlyPath = readOnly.Path() + u'/';

    const struct {
        std::optional<QString> given;
        QString executable;
        TProgramFolderCase expectedCase;
        QString expectedPath;
        QString expectedSettings;
    } cases[] = {
        {std::nullopt, Path(QStringLiteral("portable")), TProgramFolderCase::Executable, Path(QStringLiteral("portable")), QString()},
        {std::nullopt, Path(QStringLiteral("usr/bin")), TProgramFolderCase::User, Path(QStringLiteral("xdg/velmo")),
         Path(QStringLiteral("xdg/velmo")) + QStringLiteral("velmo.ini")},
        {std::nullopt, readOnlyPath, TProgramFolderCase::User, Path(QStringLiteral("xdg/velmo")),
         Path(QStringLiteral("xdg/velmo")) + QStringLiteral("velmo.ini")},
        {root.filePath(QStringLiteral("choisi")), Path(QStringLiteral("portable")), TProgramFolderCase::Given,
         Path(QStringLiteral("choisi")), Path(QStringLiteral("choisi")) + QStringLiteral("velmo.ini")},
        {readOnly.Path(), Path(QStringLiteral("usr/bin")), TProgramFolderCase::Given, readOnlyPath,
         readOnlyPath + QStringLiteral("velmo.ini")},
    };
    for (const auto& c : cases) {
        const TProgramFolder folder = ChooseProgramFolder(c.given, Places(c.executable));
        EXPECT_EQ(folder.Case, c.expectedCase) << c.executable.toStdString() << " " << c.given.value_or(QString()).toStdString();
        EXPECT_EQ(folder.Path, c.expectedPath) << c.executable.toStdString();
        EXPECT_EQ(SettingsFileOf(folder), c.expectedSettings) << c.executable.toStdString();
    }
    // Choosing creates nothing.
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("xdg"))));
}

TEST_F(ProgramFolderTest, AFolderGivenThatDoesNotExistIsACommandLineError)
{
    for (const QString& given : {root.filePath(QStringLiteral("absent")), QString()}) {
        try {
            ChooseProgramFolder(given, Places(Path(QStringLiteral("usr/bin"))));
            ADD_FAILURE() << given.toStdString();
        } catch (const EVelmoError& error) {
            EXPECT_EQ(error.Code(), TErrorCode::BadCommandLine);
            EXPECT_EQ(ErrorMessage(error), "dossier introuvable « " + given.toStdString() + " »");
        }
    }
}

TEST_F(ProgramFolderTest, TheUserFolderIsCreatedPrivateAndReceivesEachShippedFileOnce)
{
    MakeFolder(QStringLiteral("share/velmo"), {QStringLiteral("villes.vlm"), QStringLiteral("Exemple.fet")});
    MakeFolder(QStringLiteral("usr/bin"), {});
    const TFolderPlaces places = Places(Path(QStringLiteral("usr/bin")));
    const TProgramFolder folder = ChooseProgramFolder(std::nullopt, places);

    PrepareProgramFolder(folder, places);
    EXPECT_EQ(Entries(folder.Path), (QStringList{".velmo-seeded", "Exemple.fet", "villes.vlm"}));
    EXPECT_EQ(Bytes(folder.Path + QStringLiteral("villes.vlm")), Bytes(places.ShippedDataFolder + QStringLiteral("villes.vlm")));
    EXPECT_EQ(QFileInfo(folder.Path).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther), 0);

    // The user's own changes stay, a file the user deleted is not brought back, a file shipped
    // later arrives, and the shipped folder is only read.
    QFile own(folder.Path + QStringLiteral("villes.vlm"));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write("Brest=48.39,-4.49\r\n");
    own.close();
    ASSERT_TRUE(QFile::remove(folder.Path + QStringLiteral("Exemple.fet")));
    MakeFolder(QStringLiteral("share/velmo"), {QStringLiteral("cp.dat")});
    const QStringList shipped = Entries(places.ShippedDataFolder);

    PrepareProgramFolder(folder, places);
    EXPECT_EQ(Entries(folder.Path), (QStringList{".velmo-seeded", "cp.dat", "villes.vlm"}));
    EXPECT_EQ(Bytes(folder.Path + QStringLiteral("villes.vlm")), QByteArray("Brest=48.39,-4.49\r\n"));
    EXPECT_EQ(Entries(places.ShippedDataFolder), shipped);
}

TEST_F(ProgramFolderTest, AUserFileAlreadyThereIsNeverReplaced)
{
    MakeFolder(QStringLiteral("share/velmo"), {QStringLiteral("villes.vlm"), QStringLiteral("fetes.vlm")});
    MakeFolder(QStringLiteral("xdg/velmo"), {});
    QFile own(Path(QStringLiteral("xdg/velmo")) + QStringLiteral("fetes.vlm"));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write("01/01=Marie\r\n");
    own.close();
    const TFolderPlaces places = Places(Path(QStringLiteral("usr/bin")));

    PrepareProgramFolder(ChooseProgramFolder(std::nullopt, places), places);
    EXPECT_EQ(Bytes(places.UserFolder + QStringLiteral("fetes.vlm")), QByteArray("01/01=Marie\r\n"));
    EXPECT_EQ(Bytes(places.UserFolder + QStringLiteral("villes.vlm")), QByteArray("villes.vlm livré\r\n"));
}

TEST_F(ProgramFolderTest, AUserFolderThatCannotBeMadeIsNamedWithTheReason)
{
    MakeFolder(QStringLiteral("share/velmo"), {QStringLiteral("villes.vlm")});
    QFile blocking(root.filePath(QStringLiteral("xdg")));
    ASSERT_TRUE(blocking.open(QIODevice::WriteOnly));
    blocking.close();
    const TFolderPlaces places = Places(Path(QStringLiteral("usr/bin")));
    try {
        PrepareProgramFolder({TProgramFolderCase::User, places.UserFolder}, places);
        ADD_FAILURE() << "made";
    } catch (const EVelmoError& error) {
        EXPECT_EQ(error.Code(), TErrorCode::FolderNotCreated);
        EXPECT_EQ(ErrorMessage(error), "Impossible de créer le dossier " + places.UserFolder.toStdString()
                                           + " : ce n'est pas un dossier");
    }
    try {
        PrepareProgramFolder({TProgramFolderCase::User, QString()}, places);
        ADD_FAILURE() << "made without a home";
    } catch (const EVelmoError& error) {
        EXPECT_EQ(error.Code(), TErrorCode::NoUserFolder);
    }
}

} // namespace
} // namespace velmo
