// "Import iCalendar": another calendar's appointments added as new ones, a series with its changed
// occurrences, and nothing added from a file that cannot be read.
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
