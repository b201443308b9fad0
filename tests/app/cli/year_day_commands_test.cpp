// velmo year and velmo day on a temporary program folder.
#include "support/program_folder.h"
#include "support/qstring_printer.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <utility>

namespace velmo {
namespace {

struct RunResult {
    int Status = -1;
    QString Out;
    QString Err;
};

class CommandLineTest : public ::testing::Test, protected TTestProgramFolder {
protected:
    void SetUp() override
    {
        CopyData({QStringLiteral("Exemple.fet")});
        WriteFile(QStringLiteral("Famille.fet"), {QStringLiteral("0512=Jean (1970)"), QStringLiteral("J106-07=Fête des voisins")});
        WriteFile(QStringLiteral("fetes.vlm"), {QStringLiteral("12/05=Achille"), QStringLiteral("13/05=Rolande")});
        WriteSettings({QStringLiteral("CheckUTC=True")});
    }

    RunResult Run(QStringList args)
    {
        QProcess process;
        process.start(QStringLiteral(VELMO_BINARY), args);
        RunResult result;
        if (!process.waitForFinished(60000))
            return result;
        result.Status = process.exitCode();
        result.Out = QString::fromUtf8(process.readAllStandardOutput());
        result.Err = QString::fromUtf8(process.readAllStandardError());
        return result;
    }
};

TEST_F(CommandLineTest, YearListOfTheFolder)
{
    const RunResult run = Run({QStringLiteral("year"), QStringLiteral("2024"), QStringLiteral("--folder"), Folder()});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    EXPECT_TRUE(run.Err.isEmpty());

    const QStringList lines = run.Out.split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines.first(), QStringLiteral("01/01 Jour de l'an (EXEMPLE)"));
    for (const char* expected : {"31/03 Pâques (EXEMPLE)", "01/04 Lundi de Pâques (EXEMPLE)", "12/05 Jean (54 ans)",
                                 "26/05 Fête des voisins (FAMILLE)", "26/05 Fêtes des mères", "07/01 Epiphanie (fête des rois)",
                                 "03/10 Rosh Hashana (EXEMPLE)", "12/10 Yom Kippour (EXEMPLE)"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(expected))) << expected;
    EXPECT_TRUE(run.Out.contains(QRegularExpression(QStringLiteral("^20/03 Printemps \\(03:\\d\\d:\\d\\d UTC\\)$"),
                                                    QRegularExpression::MultilineOption)));
}

TEST_F(CommandLineTest, DayTextOfTheMemo)
{
    const RunResult run = Run({QStringLiteral("day"), QStringLiteral("--date"), QStringLiteral("2024-05-12"), QStringLiteral("--folder"), Folder()});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    EXPECT_EQ(run.Out, QStringLiteral("Nous fêtons les Achille\nJean (54 ans)\n \nDemain nous fêterons les Rolande\n\n"
                                      "5 prochains évènements:\n"
                                      "dim. 19/05 Pentecôte (EXEMPLE)\n"
                                      "lun. 20/05 Lundi de Pentecôte (EXEMPLE)\n"
                                      "dim. 26/05 Fête des voisins (FAMILLE)\n"
                                      "dim. 26/05 Fêtes des mères\n"
                                      "mer. 12/06 Chavouot (EXEMPLE)\n"));
}

// The birthdays of the address book are celebrated as the window celebrates them; a book that
// cannot be read is named and left out, and the status 1 tells that the output lacks it.
TEST_F(CommandLineTest, TheBirthdaysOfTheAddressBookAreCelebrated)
{
    const QStringList year{QStringLiteral("year"), QStringLiteral("2024"), QStringLiteral("--folder"), Folder()};
    const QStringList day{QStringLiteral("day"), QStringLiteral("--date"), QStringLiteral("2024-05-12"),
                          QStringLiteral("--folder"), Folder()};
    WriteFile(QStringLiteral("contacts.dat"),
              {QStringLiteral("Dupont;Jean;;;;;;;;;;;Voisin[kiv_cr]Anniversaire : 12 mai 1970"),
               QStringLiteral("Roy;Léa;;;;;;;;;;;Anniversaire : 13 mai")});
    const RunResult yearRun = Run(year);
    ASSERT_EQ(yearRun.Status, 0) << yearRun.Err.toStdString();
    EXPECT_TRUE(yearRun.Out.contains(QStringLiteral("\n12/05 Anniversaire de Jean Dupont (54 ans)\n")));
    EXPECT_TRUE(yearRun.Out.contains(QStringLiteral("\n13/05 Anniversaire de Léa Roy\n")));
    const RunResult dayRun = Run(day);
    ASSERT_EQ(dayRun.Status, 0) << dayRun.Err.toStdString();
    EXPECT_TRUE(dayRun.Out.startsWith(
        QStringLiteral("Nous fêtons les Achille\nJean (54 ans)\nAnniversaire de Jean Dupont (54 ans)\n \n"
                       "Demain nous fêterons les Rolande\nAnniversaire de Léa Roy\n")))
        << dayRun.Out.toStdString();

    QFile::remove(Folder() + QStringLiteral("contacts.dat"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), Folder() + QStringLiteral("contacts.dat")));
    for (const QStringList& args : {year, day}) {
        const RunResult run = Run(args);
        EXPECT_EQ(run.Status, 1) << args.join(u' ').toStdString();
        const QRegularExpression warning(
            QStringLiteral(
                "^velmo %1 : Impossible de lire le fichier contacts\\.dat : .+ \\(carnet d'adresses ignoré\\)\n$")
                .arg(args.first()));
        EXPECT_TRUE(warning.match(run.Err).hasMatch()) << run.Err.toStdString();
        EXPECT_TRUE(run.Out.contains(QStringLiteral("Jean (54 ans)"))) << args.join(u' ').toStdString();
        EXPECT_FALSE(run.Out.contains(QStringLiteral("Anniversaire de"))) << args.join(u' ').toStdString();
    }
}

TEST_F(CommandLineTest, BadCommandLinesExitWithStatusTwo)
{
    const QStringList cases[] = {
        {QStringLiteral("year")},
        {QStringLiteral("year"), QStringLiteral("abc")},
        {QStringLiteral("year"), QStringLiteral("0")},
        {QStringLiteral("year"), QStringLiteral("02024")},
        {QStringLiteral("year"), QStringLiteral("2024"), QStringLiteral("2025")},
        {QStringLiteral("year"), QStringLiteral("2024"), QStringLiteral("--folder")},
        {QStringLiteral("year"), QStringLiteral("2024"), QStringLiteral("--folder"), Folder() + QStringLiteral("absent")},
        {QStringLiteral("year"), QStringLiteral("2024"), QStringLiteral("--couleur")},
        {QStringLiteral("day")},
        {QStringLiteral("day"), QStringLiteral("--date"), QStringLiteral("2024-02-30")},
        {QStringLiteral("day"), QStringLiteral("--date"), QStringLiteral("2024-5-12")},
        {QStringLiteral("day"), QStringLiteral("--date"), QStringLiteral("2024-05-12"), QStringLiteral("extra")},
    };
    for (const QStringList& args : cases) {
        const RunResult run = Run(args);
        EXPECT_EQ(run.Status, 2) << args.join(u' ').toStdString();
        EXPECT_TRUE(run.Out.isEmpty()) << args.join(u' ').toStdString();
        EXPECT_EQ(run.Err.count(u'\n'), 1) << run.Err.toStdString();
        EXPECT_TRUE(run.Err.contains(QStringLiteral("(voir velmo "))) << run.Err.toStdString();
    }
    for (const char* command : {"year", "day"}) {
        const RunResult help = Run({QString::fromUtf8(command), QStringLiteral("--help")});
        EXPECT_EQ(help.Status, 0);
        EXPECT_TRUE(help.Out.startsWith(QStringLiteral("usage : velmo ") + QString::fromUtf8(command))) << command;
    }
}

// Entries named "*.fet" that are no event files: reading a pipe would wait for a writer, a link
// to the zero device would never end. The commands finish and leave them out.
TEST_F(CommandLineTest, EntriesThatAreNoEventFilesAreLeftOut)
{
    const QStringList year{QStringLiteral("year"), QStringLiteral("2024"), QStringLiteral("--folder"), Folder()};
    const QStringList day{QStringLiteral("day"), QStringLiteral("--date"), QStringLiteral("2024-05-12"), QStringLiteral("--folder"), Folder()};
    const RunResult yearBefore = Run(year);
    const RunResult dayBefore = Run(day);
    ASSERT_EQ(yearBefore.Status, 0);
    ASSERT_EQ(dayBefore.Status, 0);

    ASSERT_EQ(::mkfifo(QFile::encodeName(Folder() + QStringLiteral("Tube.fet")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), Folder() + QStringLiteral("Zero.fet")));
    ASSERT_TRUE(QFile::link(Folder() + QStringLiteral("absent"), Folder() + QStringLiteral("Perdu.fet")));
    // Blank lines carry no event.
    WriteFile(QStringLiteral("Vide.fet"), {QString(), QStringLiteral("   ")});

    for (const auto& [args, before] : {std::pair{year, yearBefore}, std::pair{day, dayBefore}}) {
        const RunResult run = Run(args);
        EXPECT_EQ(run.Status, 0) << args.join(u' ').toStdString();
        EXPECT_EQ(run.Err, QString()) << args.join(u' ').toStdString();
        EXPECT_EQ(run.Out, before.Out) << args.join(u' ').toStdString();
    }
}

// An event file that cannot be read is named on the error stream; the others still give their
// lines, and the status 1 tells that the output lacks that file's.
TEST_F(CommandLineTest, UnreadableEventFileIsNamedAndTheOthersAreUsed)
{
    // A regular file whose reading fails, also for root.
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), Folder() + QStringLiteral("Zut.fet")));
    const struct {
        QStringList args;
        const char* shown; // a part of the output
    } cases[] = {
        {{QStringLiteral("year"), QStringLiteral("2024"), QStringLiteral("--folder"), Folder()}, "\n12/05 Jean (54 ans)\n"},
        {{QStringLiteral("day"), QStringLiteral("--date"), QStringLiteral("2024-05-12"), QStringLiteral("--folder"), Folder()},
         "\ndim. 26/05 Fête des voisins (FAMILLE)\n"},
    };
    for (const auto& c : cases) {
        const std::string what = c.args.join(u' ').toStdString();
        const RunResult run = Run(c.args);
        EXPECT_EQ(run.Status, 1) << what;
        const QRegularExpression warning(QStringLiteral("^velmo %1 : Impossible de lire le fichier Zut\\.fet : .+ \\(fichier ignoré\\)\n$").arg(c.args.first()));
        EXPECT_TRUE(warning.match(run.Err).hasMatch()) << what << ": " << run.Err.toStdString();
        EXPECT_TRUE(run.Out.contains(QString::fromUtf8(c.shown))) << what;
        EXPECT_TRUE(run.Out.contains(QStringLiteral("(EXEMPLE)"))) << what;
    }
}

} // namespace
} // namespace velmo
