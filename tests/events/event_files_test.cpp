// The event files of a folder: which entries are event files, and loading them when some cannot
// be read.
#include "app/dates/uni_dates.h"
#include "common/text_file.h"
#include "events/day_celebrations.h"
#include "events/event_files.h"

#include "support/qstring_printer.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace velmo {
namespace {

class EventFolderTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    QString Path(const QString& name) const { return folder.filePath(name); }
    void Write(const QString& name, const QStringList& lines) { WriteTextLines(Path(name), lines); }
    void Link(const QString& target, const QString& name) { ASSERT_TRUE(QFile::link(target, Path(name))) << name.toStdString(); }
    void Pipe(const QString& name) { ASSERT_EQ(::mkfifo(QFile::encodeName(Path(name)).constData(), 0600), 0); }

    QTemporaryDir folder;
};

// Reading a pipe waits for a writer and a link to the zero device never ends: only regular files,
// reached directly or through a link, are event files.
TEST_F(EventFolderTest, OnlyRegularFilesAreListed)
{
    Write(QStringLiteral("Famille.fet"), {QStringLiteral("0101=A")});
    Write(QStringLiteral("notes.txt"), {});
    Link(Path(QStringLiteral("Famille.fet")), QStringLiteral("Lien.fet"));
    Pipe(QStringLiteral("Tube.fet"));
    Link(QStringLiteral("/dev/zero"), QStringLiteral("Zero.fet"));
    Link(Path(QStringLiteral("absent")), QStringLiteral("Perdu.fet"));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Dossier.fet")));

    EXPECT_EQ(ListEventFiles(folder.path()), (QStringList{QStringLiteral("Famille.fet"), QStringLiteral("Lien.fet")}));
}

TEST_F(EventFolderTest, ReadableFilesLoadWhenOthersFail)
{
    Write(QStringLiteral("Autre.fet"), {QStringLiteral("J106-07=Voisins")});
    Write(QStringLiteral("Famille.fet"), {QStringLiteral("0101=A"), QString(), QStringLiteral("   "), QStringLiteral("\t "), QStringLiteral("0202=B")});
    // A regular file whose reading fails, also for root.
    Link(QStringLiteral("/proc/self/mem"), QStringLiteral("Zut.fet"));
    Pipe(QStringLiteral("Tube.fet"));

    const TEventLinesLoad load = LoadEventLines(
        folder.path(), {QStringLiteral("Zut.fet"), QStringLiteral("Autre.fet"), QStringLiteral("Absent.fet"), QStringLiteral("Tube.fet"),
                        QStringLiteral("Famille.fet")});

    // Blank lines carry no event.
    EXPECT_EQ(load.Lines, (QStringList{QStringLiteral("J106-07=Voisins (AUTRE)"), QStringLiteral("0101=A (FAMILLE)"),
                                       QStringLiteral("0202=B (FAMILLE)")}));
    const struct {
        const char* name;
        const char* message; // the message begins so
    } failures[] = {
        {"Zut.fet", "Impossible de lire le fichier Zut.fet : "},
        {"Absent.fet", "Impossible de lire le fichier Absent.fet : fichier introuvable"},
        {"Tube.fet", "Impossible de lire le fichier Tube.fet : ce n'est pas un fichier ordinaire"},
    };
    ASSERT_EQ(load.Failures.size(), std::size(failures));
    for (std::size_t i = 0; i < std::size(failures); ++i) {
        EXPECT_EQ(load.Failures[i].FileName, QString::fromUtf8(failures[i].name));
        EXPECT_TRUE(load.Failures[i].Message.startsWith(QString::fromUtf8(failures[i].message))) << load.Failures[i].Message.toStdString();
    }

    // Every row of the year list is a dated event.
    const QStringList yearList = ComputeDayCelebrations(EncodeCivilDate(2024, 5, 12), load.Lines, {}, {}).YearList;
    const QRegularExpression datedRow(QStringLiteral("^\\d\\d/\\d\\d \\S"));
    for (const QString& row : yearList)
        EXPECT_TRUE(datedRow.match(row).hasMatch()) << row.toStdString();
    EXPECT_EQ(yearList.size(), 4 + 3 + 2);
}

} // namespace
} // namespace velmo
