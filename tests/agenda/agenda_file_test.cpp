// The storage file: missing, readable, not a calendar, not readable at all.
#include "agenda/agenda_file.h"
#include "common/file_bytes.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace velmo {
namespace {

const QTimeZone Paris("Europe/Paris");

struct AgendaFile : ::testing::Test {
    QTemporaryDir dir;
    QString Path(const QString& name = QStringLiteral("scheduler.dat")) const { return dir.filePath(name); }
};

TEST_F(AgendaFile, AMissingFileIsAnEmptyAgenda)
{
    const TAgendaLoad load = LoadAgendaFile(Path(), Paris);
    EXPECT_TRUE(load.Appointments.isEmpty());
    EXPECT_TRUE(load.SetAsidePath.isEmpty());
}

TEST_F(AgendaFile, WhatIsSavedIsReadBack)
{
    TAppointment appointment;
    appointment.Uid = QStringLiteral("a@velmo");
    appointment.Caption = QStringLiteral("Réunion");
    appointment.Start = QDateTime(QDate(2026, 12, 14), QTime(10, 0), Paris);
    appointment.End = appointment.Start.addSecs(3600);
    SaveAgendaFile(Path(), {appointment});
    const TAgendaLoad load = LoadAgendaFile(Path(), Paris);
    ASSERT_EQ(load.Appointments.size(), 1);
    EXPECT_EQ(load.Appointments[0].Caption, QStringLiteral("Réunion"));
    EXPECT_EQ(load.Appointments[0].Start, appointment.Start);
}

TEST_F(AgendaFile, AFileThatIsNoCalendarIsSetAsideBesideAnOlderOne)
{
    ReplaceFileBytes(Path(QStringLiteral("scheduler.dat.illisible")), "ancien");
    ReplaceFileBytes(Path(), "ceci n'est pas un calendrier");
    const TAgendaLoad load = LoadAgendaFile(Path(), Paris);
    EXPECT_TRUE(load.Appointments.isEmpty());
    EXPECT_EQ(load.SetAsidePath, Path(QStringLiteral("scheduler.dat.illisible.2")));
    EXPECT_FALSE(load.Problem.isEmpty());
    EXPECT_FALSE(QFile::exists(Path()));
    EXPECT_EQ(ReadFileBytes(load.SetAsidePath), QByteArray("ceci n'est pas un calendrier"));
    EXPECT_EQ(ReadFileBytes(Path(QStringLiteral("scheduler.dat.illisible"))), QByteArray("ancien"));
}

TEST_F(AgendaFile, AFileThatCannotBeReadThrowsAndStays)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("scheduler.dat")));
    EXPECT_THROW(LoadAgendaFile(Path(), Paris), EFileError);
    EXPECT_TRUE(QFileInfo(Path()).isDir());
}

} // namespace
} // namespace velmo
