// "Import iCalendar": another calendar's appointments added as new ones, a series with its changed
// occurrences, and nothing added from a file that cannot be read.
#include "agenda/agenda_export.h"
#include "agenda/agenda_import.h"
#include "agenda/icalendar_file.h"
#include "agenda/kept_rules_file.h"
#include "agenda/recurrence_builders.h"
#include "common/errors/error_message.h"
#include "common/file_bytes.h"
#include "support/qstring_printer.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace velmo {
namespace {

const QTimeZone Paris("Europe/Paris");

QDateTime At(int day, int hour)
{
    return QDateTime(QDate(2026, 12, day), QTime(hour, 0), Paris);
}

TAppointment Appointment(const QString& uid, const QString& caption, const QDateTime& start)
{
    TAppointment item;
    item.Uid = uid;
    item.Caption = caption;
    item.Start = start;
    item.End = start.addSecs(3600);
    return item;
}

class AgendaImportTest : public ::testing::Test {
protected:
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QStringList Captions() const
    {
        QStringList captions;
        for (const TAppointment& item : storage.Appointments())
            captions.append(item.Caption);
        return captions;
    }

    QTemporaryDir dir;
    TAgendaStorage storage{Paris};
};

TEST_F(AgendaImportTest, AddsEachAppointmentAsANewOneAndTheChangedOccurrencesFollowTheirSeries)
{
    storage.Add(Appointment(QStringLiteral("cours@ailleurs"), QStringLiteral("Déjà là"), At(1, 9)));

    // A weekly series whose Uid the agenda already holds, one of its occurrences changed; a single
    // appointment; a changed occurrence of a series the file does not hold.
    TAppointment series = Appointment(QStringLiteral("cours@ailleurs"), QStringLiteral("Cours"), At(14, 10));
    series.Recurrence = Every(TRecurrenceKind::Weekly, 1, {Qt::Monday});
    TAppointment changed = Appointment(series.Uid, QStringLiteral("Cours déplacé"), At(21, 14));
    changed.RecurrenceId = At(21, 10);
    TAppointment orphan = Appointment(QStringLiteral("absent@ailleurs"), QStringLiteral("Orphelin"), At(22, 8));
    orphan.RecurrenceId = At(22, 9);
    const TAppointment single = Appointment(QStringLiteral("dentiste@ailleurs"), QStringLiteral("Dentiste"), At(15, 9));
    ReplaceFileBytes(Path("autre.ics"), WriteICalendar({series, changed, orphan, single}));

    EXPECT_EQ(ImportICalendarFile(storage, Path("autre.ics")), 2);

    EXPECT_EQ(Captions(), (QStringList{"Déjà là", "Cours", "Dentiste", "Cours déplacé"}));
    const TAppointment& imported = storage.Appointments()[1];
    EXPECT_NE(imported.Uid, series.Uid);
    EXPECT_EQ(imported.Recurrence.Kind, TRecurrenceKind::Weekly);
    EXPECT_EQ(storage.Appointments()[2].Uid, single.Uid);
    const TAppointment* moved = storage.Find(imported.Uid, At(21, 10));
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->Start, At(21, 14));
    EXPECT_EQ(storage.Find(series.Uid, At(21, 10)), nullptr);
}

// Imported, each appointment is a new one of the storage, written from the model alone: every rule
// and instant comes back as the file gave it, the revision the import gives aside.
TEST_F(AgendaImportTest, EveryRuleAndInstantComesBackAsTheFileGaveIt)
{
    ReplaceFileBytes(Path("regles.ics"), testing::KeptRulesFile());
    EXPECT_EQ(ImportICalendarFile(storage, Path("regles.ics")), 15);
    const TAgendaContent content = storage.Content();
    ASSERT_EQ(content.Appointments.size(), 16);
    for (const TAppointment& item : content.Appointments)
        EXPECT_TRUE(content.Texts.value(AppointmentKey(item)).Source.isEmpty()) << item.Uid.toStdString();
    const QList<QByteArray> revision = {"DTSTAMP", "SEQUENCE", "LAST-MODIFIED"};
    EXPECT_EQ(testing::WithoutLines(WriteICalendarContent(content).Text, revision),
              testing::WithoutLines(testing::KeptRulesFile(), revision));
}

// What the appointments' fields do not hold comes with them, into the agenda's file and its
// exports; an occurrence the user then changes alone keeps its series' attendees.
TEST_F(AgendaImportTest, WhatTheFieldsDoNotHoldComesWithTheAppointments)
{
    ReplaceFileBytes(Path("reunions.ics"),
                     "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Autre//FR\r\n"
                     "BEGIN:VEVENT\r\nUID:hebdo@ailleurs\r\nDTSTART:20261214T090000Z\r\nDTEND:20261214T100000Z\r\n"
                     "RRULE:FREQ=WEEKLY\r\nSUMMARY:Point\r\nATTENDEE;CN=Paul:mailto:paul@exemple.org\r\n"
                     "CATEGORIES:Travail\r\nEND:VEVENT\r\n"
                     "BEGIN:VEVENT\r\nUID:hebdo@ailleurs\r\nRECURRENCE-ID:20261221T090000Z\r\n"
                     "DTSTART:20261221T130000Z\r\nDTEND:20261221T140000Z\r\nSUMMARY:Point déplacé\r\n"
                     "X-AUTRE:deplace\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    ASSERT_EQ(ImportICalendarFile(storage, Path("reunions.ics")), 1);
    const TAppointment series = storage.Appointments()[0];
    TAppointment alone = series;
    alone.Recurrence = TRecurrence();
    alone.RecurrenceId = series.Start.addDays(14);
    alone.Start = alone.RecurrenceId.addSecs(3600);
    alone.End = alone.Start.addSecs(3600);
    storage.SetOccurrence(alone);

    const QByteArray written = WriteICalendarContent(storage.Content()).Text;
    EXPECT_EQ(written.count("ATTENDEE;CN=Paul:mailto:paul@exemple.org\r\n"), 2) << written.toStdString();
    EXPECT_EQ(written.count("CATEGORIES:Travail\r\n"), 2);
    EXPECT_EQ(written.count("X-AUTRE:deplace\r\n"), 1) << "the file's own override keeps its own lines";

    ExportICalendarFile(storage.Content(), Path("export.ics"));
    EXPECT_EQ(ReadFileBytes(Path("export.ics")).count("ATTENDEE;CN=Paul"), 2);
}

// The reminders of another calendar come in with their appointment, and the file the storage writes
// holds each VALARM as that calendar wrote it.
TEST_F(AgendaImportTest, TheRemindersComeInAndAreWrittenAsTheyWere)
{
    const QByteArray sound = "BEGIN:VALARM\r\nACTION:AUDIO\r\nTRIGGER:-P2D\r\nATTACH:file:///sons/gong.wav\r\n"
                             "X-AUTRE-ID:17\r\nEND:VALARM\r\n";
    const QByteArray atEnd =
        "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER;RELATED=END:-PT5M\r\nDESCRIPTION:Fin\r\nEND:VALARM\r\n";
    ReplaceFileBytes(Path("rappels.ics"),
                     "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:concert@ailleurs\r\nSUMMARY:Concert\r\n"
                     "DTSTART:20261218T193000Z\r\nDTEND:20261218T220000Z\r\n" +
                         sound + atEnd + "END:VEVENT\r\nEND:VCALENDAR\r\n");
    EXPECT_EQ(ImportICalendarFile(storage, Path("rappels.ics")), 1);
    ASSERT_EQ(storage.Appointments().size(), 1);
    const TAppointment& concert = storage.Appointments()[0];
    ASSERT_EQ(concert.Reminders.size(), 2);
    EXPECT_EQ(concert.Reminders[0].OffsetSeconds, -2 * 86400);
    EXPECT_EQ(concert.Reminders[1].Trigger, TTrigger::FromEnd);
    EXPECT_TRUE(WriteICalendarContent(storage.Content()).Text.contains(sound + atEnd + "END:VEVENT\r\n"));
}

TEST_F(AgendaImportTest, AFileThatCannotBeReadAddsNothing)
{
    storage.Add(Appointment(QStringLiteral("a@velmo"), QStringLiteral("Gardé"), At(1, 9)));
    ReplaceFileBytes(Path("texte.ics"), "pas un calendrier");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("dossier.ics")));
    const struct {
        const char* name;
        TErrorCode code;
    } cases[] = {
        {"absent.ics", TErrorCode::FileUnreadable},
        {"dossier.ics", TErrorCode::FileUnreadable},
        {"texte.ics", TErrorCode::CalendarUnreadable},
    };
    for (const auto& c : cases) {
        try {
            ImportICalendarFile(storage, Path(c.name));
            ADD_FAILURE() << "imported " << c.name;
        } catch (const EVelmoError& error) {
            EXPECT_EQ(error.Code(), c.code) << c.name << ": " << ErrorMessage(error);
        }
    }
    EXPECT_EQ(Captions(), QStringList{"Gardé"});
}

} // namespace
} // namespace velmo
