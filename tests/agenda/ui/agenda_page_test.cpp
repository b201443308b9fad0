// The agenda tab: its look settings, its import and export list, the saving of the storage and
// the search.
#include "agenda/agenda_file.h"
#include "agenda/icalendar_parts.h"
#include "agenda/ui/agenda_page_fixture.h"
#include "agenda/ui/scheduler.h"
#include "common/file_bytes.h"
#include "support/qstring_printer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>

namespace velmo::testing {
namespace {

void Choose(QComboBox* combo, int index)
{
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

using AgendaPageTest = AgendaPageFixture;

TEST_F(AgendaPageTest, TheLookFollowsItsSettings)
{
    state.Settings->SetI(QStringLiteral("SchedulerStyle"), 2);
    state.Settings->SetB(QStringLiteral("NativeStyle"), true);
    TAgendaPage& tab = Open();
    EXPECT_EQ(tab.ComboStyle->currentIndex(), 2);
    EXPECT_EQ(tab.Scheduler->Look(), TSchedulerLook::Standard);
    EXPECT_TRUE(tab.CheckBoxNative->isChecked());
    EXPECT_TRUE(tab.Scheduler->NativeStyle());

    Choose(tab.ComboStyle, 3);
    tab.CheckBoxNative->click();
    EXPECT_EQ(tab.Scheduler->Look(), TSchedulerLook::Office2003);
    EXPECT_FALSE(tab.Scheduler->NativeStyle());
    const TIni reread(Folder() + QStringLiteral("velmo.ini"));
    EXPECT_EQ(reread.GetI(QStringLiteral("SchedulerStyle"), -1), 3);
    EXPECT_FALSE(reread.GetB(QStringLiteral("NativeStyle"), true));
}

TEST_F(AgendaPageTest, AStoredStyleOutOfTheListIsTheFirst)
{
    state.Settings->SetI(QStringLiteral("SchedulerStyle"), 9);
    EXPECT_EQ(Open().ComboStyle->currentIndex(), 0);
}

TEST_F(AgendaPageTest, OutlookIsNotThere)
{
    TAgendaPage& tab = Open();
    for (int entry : {1, 2}) {
        messages.clear();
        Choose(tab.ComboExport, entry);
        EXPECT_EQ(messages, QStringList{"Outlook n'est pas correctement installé sur cet ordinateur"});
        EXPECT_EQ(tab.ComboExport->currentIndex(), 0);
    }
}

TEST_F(AgendaPageTest, EachListExportForcesItsExtension)
{
    TAgendaPage& tab = Open();
    tab.Storage().Add(Appointment(QStringLiteral("Réunion"), QDateTime(tab.Scheduler->NavigatorFirstDay(), QTime(10, 0))));
    const struct {
        int entry;
        const char* caption;
        const char* file;
    } cases[] = {{3, "Export Excel", "agenda.xlsx"},
                 {4, "Export HTML", "agenda.html"},
                 {5, "Export Texte", "agenda.txt"},
                 {6, "Export XML", "agenda.xml"}};
    chosenFile = Folder() + QStringLiteral("agenda.txt");
    for (const auto& c : cases) {
        QFile::remove(Folder() + QString::fromUtf8(c.file));
        dialogCaptions.clear();
        Choose(tab.ComboExport, c.entry);
        EXPECT_EQ(dialogCaptions, QStringList{QString::fromUtf8(c.caption) + " (ne pas saisir d'extension)"});
        const QByteArray written = ReadFileBytes(Folder() + QString::fromUtf8(c.file));
        // The workbook is a zip archive; the others hold the text as it is.
        EXPECT_TRUE(c.entry == 3 ? written.startsWith("PK") : written.contains("union")) << c.file;
        EXPECT_EQ(tab.ComboExport->currentIndex(), 0);
    }
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(AgendaPageTest, AnExportSaysWhatItsFormCouldNotHoldOnceTheFileIsWritten)
{
    TAgendaPage& tab = Open();
    // In the months the navigator shows, which the export takes.
    const QDate first = tab.Scheduler->NavigatorFirstDay();
    TAppointment meeting = Appointment(QStringLiteral("Réunion avec Łukasz"), QDateTime(first, QTime(10, 0)));
    meeting.Message = QStringLiteral("Sonnerie ") + QChar(0x0007);
    tab.Storage().Add(meeting);
    tab.Storage().Add(Appointment(QStringLiteral("Dentiste"), QDateTime(first.addDays(1), QTime(9, 0))));
    const struct {
        int Entry;
        const char* File;
        const char* Change;
    } cases[] = {{5, "agenda.txt", "a été remplacé"}, {6, "agenda.xml", "a été supprimé"}};
    chosenFile = Folder() + QStringLiteral("agenda");
    QString path;
    QByteArray writtenWhenShown;
    dialogs.WhileShown = [&] { writtenWhenShown = QFile::exists(path) ? ReadFileBytes(path) : QByteArray(); };
    for (const auto& c : cases) {
        path = Folder() + QString::fromUtf8(c.File);
        messages.clear();
        writtenWhenShown.clear();
        Choose(tab.ComboExport, c.Entry);
        EXPECT_EQ(messages,
                  QStringList{QStringLiteral("L'export « %1 » est écrit. 1 caractère que ce format ne peut pas "
                                             "contenir %2, dans :\r\n« Réunion avec Łukasz » du %3 à 10:00")
                                  .arg(QString::fromUtf8(c.File), QString::fromUtf8(c.Change),
                                       first.toString(QStringLiteral("dd/MM/yyyy")))});
        EXPECT_EQ(dialogs.LastFlags, MB_OK | MB_ICONINFORMATION);
        EXPECT_EQ(dialogs.LastCaption, QStringLiteral("Velmo"));
        // The box comes once the whole file is there.
        EXPECT_TRUE(writtenWhenShown.contains("Dentiste")) << c.File;
        EXPECT_EQ(writtenWhenShown, ReadFileBytes(path)) << c.File;
    }
    dialogs.WhileShown = nullptr;
}

// The agenda's zone is the system's: an appointment of New York and one of Sydney are listed at
// the hours its clocks show, which cannot be both zones' own.
TEST_F(AgendaPageTest, AListExportGivesTheHoursTheAgendaShows)
{
    TAgendaPage& tab = Open();
    const QDate first = tab.Scheduler->NavigatorFirstDay();
    const QDateTime newYork(first.addDays(1), QTime(9, 0), QTimeZone("America/New_York"));
    const QDateTime sydney(first.addDays(3), QTime(9, 30), QTimeZone("Australia/Sydney"));
    tab.Storage().Add(Appointment(QStringLiteral("À New York"), newYork));
    tab.Storage().Add(Appointment(QStringLiteral("À Sydney"), sydney));
    chosenFile = Folder() + QStringLiteral("agenda");
    Choose(tab.ComboExport, 5);
    const QString text = QString::fromLatin1(ReadFileBytes(Folder() + QStringLiteral("agenda.txt")));
    const auto row = [](const char* label, const QDateTime& time) {
        return QStringLiteral("\"%1\"\t\"%2\"\r\n")
            .arg(QString::fromUtf8(label),
                 time.toTimeZone(QTimeZone::systemTimeZone()).toString(QStringLiteral("dd/MM/yyyy HH:mm")));
    };
    for (const QDateTime& start : {newYork, sydney}) {
        EXPECT_TRUE(text.contains(row("Début", start))) << text.toStdString();
        EXPECT_TRUE(text.contains(row("Fin", start.addSecs(3600)))) << text.toStdString();
    }
}

TEST_F(AgendaPageTest, ACancelledOrFailedExport)
{
    TAgendaPage& tab = Open();
    chosenFile.clear();
    Choose(tab.ComboExport, 4);
    EXPECT_TRUE(QDir(Folder()).entryList({"*.html"}).isEmpty());
    EXPECT_EQ(tab.ComboExport->currentIndex(), 0);

    chosenFile = Folder() + QStringLiteral("absent/agenda");
    Choose(tab.ComboExport, 4);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Export impossible : "))) << messages[0].toStdString();
    EXPECT_EQ(tab.ComboExport->currentIndex(), 0);
}

TEST_F(AgendaPageTest, ICalendarOutAndBackIn)
{
    TAgendaPage& tab = Open();
    TAppointment weekly = Appointment(QStringLiteral("Piscine"), At(14, 18, 0), 3);
    weekly.Recurrence.Kind = TRecurrenceKind::Weekly;
    tab.Storage().Add(weekly);
    chosenFile = Folder() + QStringLiteral("sortie");
    Choose(tab.ComboExport, 8);
    ASSERT_TRUE(QFile::exists(Folder() + QStringLiteral("sortie.ics")));

    tab.Storage().Remove(tab.Storage().Appointments().first().Uid);
    chosenFile = Folder() + QStringLiteral("sortie.ics");
    Choose(tab.ComboExport, 7);
    ASSERT_EQ(tab.Storage().Appointments().size(), 1);
    const TAppointment& back = tab.Storage().Appointments().first();
    EXPECT_EQ(back.Caption, QStringLiteral("Piscine"));
    EXPECT_EQ(back.Recurrence.Kind, TRecurrenceKind::Weekly);
    EXPECT_EQ(back.LabelColor, weekly.LabelColor);
    EXPECT_EQ(messages, QStringList{"1 rendez-vous importé(s)."});
}

TEST_F(AgendaPageTest, AnImportSaysWhichPropertiesWereTooLargeToRead)
{
    TAgendaPage& tab = Open();
    const QByteArray file = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Autre//FR\r\nBEGIN:VEVENT\r\nUID:long@autre\r\n"
                            "DTSTART:20261214T090000Z\r\nSUMMARY:Notes sans fin\r\nDESCRIPTION:" +
                            QByteArray(MaxPropertyBytes, 'a') + "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    chosenFile = Folder() + QStringLiteral("autre.ics");
    ReplaceFileBytes(chosenFile, file);
    Choose(tab.ComboExport, 7);
    ASSERT_EQ(tab.Storage().Appointments().size(), 1);
    EXPECT_EQ(tab.Storage().Appointments().first().Caption, QStringLiteral("Notes sans fin"));
    EXPECT_EQ(messages, QStringList{QStringLiteral("1 rendez-vous importé(s).\r\n1 propriété de « autre.ics » est trop "
                                                   "grande pour être lue (plus de 1 Mo ou de 100 paramètres : "
                                                   "DESCRIPTION de « Notes sans fin ») ; elle n'est pas importée.")});
}

TEST_F(AgendaPageTest, AChangeIsSavedShortlyAfterAndAtClose)
{
    TAgendaPage& tab = Open();
    tab.Storage().Add(Appointment(QStringLiteral("Dentiste"), At(15, 9, 0)));
    EXPECT_TRUE(tab.SaveTimer->isActive());
    EXPECT_FALSE(QFile::exists(StoragePath()));
    QTRY_VERIFY_WITH_TIMEOUT(!tab.HasUnsavedChanges(), 5000);
    EXPECT_EQ(LoadAgendaFile(StoragePath(), tab.Storage().Zone()).Appointments.size(), 1);

    tab.Storage().Add(Appointment(QStringLiteral("Garage"), At(16, 9, 0)));
    Close(tab);
    EXPECT_EQ(LoadAgendaFile(StoragePath(), tab.Storage().Zone()).Appointments.size(), 2);
}

TEST_F(AgendaPageTest, AnUnreadableStorageIsSetAsideNotOverwritten)
{
    ReplaceFileBytes(StoragePath(), "pas un calendrier");
    TAgendaPage& tab = Open();
    EXPECT_TRUE(tab.Storage().Appointments().isEmpty());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("scheduler.dat.illisible"))) << messages[0].toStdString();
    EXPECT_EQ(ReadFileBytes(StoragePath() + QStringLiteral(".illisible")), QByteArray("pas un calendrier"));

    tab.Storage().Add(Appointment(QStringLiteral("Neuf"), At(15, 9, 0)));
    Close(tab);
    EXPECT_EQ(LoadAgendaFile(StoragePath(), tab.Storage().Zone()).Appointments.size(), 1);
    EXPECT_EQ(ReadFileBytes(StoragePath() + QStringLiteral(".illisible")), QByteArray("pas un calendrier"));
}

TEST_F(AgendaPageTest, AStorageThatCannotBeReadIsNeverWrittenOver)
{
    ASSERT_TRUE(QDir(Folder()).mkdir(QStringLiteral("scheduler.dat")));
    page = std::make_unique<TAgendaPage>(state);
    EXPECT_THROW(page->LoadAgendaSettings(), EFileError);
    page->Storage().Add(Appointment(QStringLiteral("Neuf"), At(15, 9, 0)));
    page->SaveAgenda();
    Close(page);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Les modifications de l'agenda ne peuvent pas être enregistrées")));
    EXPECT_TRUE(QFileInfo(StoragePath()).isDir());
}

TEST_F(AgendaPageTest, TheAlarmComesAtItsMinuteWithItsCaption)
{
    TAgendaPage& tab = Open();
    tab.Storage().Add(Appointment(QStringLiteral("Dentiste"), At(14, 10, 0), 3));
    now = At(14, 9, 29, 59);
    tab.SchedulerTimerTimer();
    EXPECT_TRUE(shown.isEmpty());
    now = At(14, 9, 30, 1);
    tab.SchedulerTimerTimer();
    now = At(14, 9, 30, 2);
    tab.SchedulerTimerTimer();
    EXPECT_EQ(shown, QStringList{"Alarme - Le 14 déc. à 10 h 00|Dentiste"});
}

TEST_F(AgendaPageTest, AlarmsWaitWhileOneIsShown)
{
    TAgendaPage& tab = Open();
    tab.Storage().Add(Appointment(QStringLiteral("premier"), At(14, 9, 30), 1));
    tab.Storage().Add(Appointment(QStringLiteral("second"), At(14, 9, 31), 1));
    int depth = 0;
    int deepest = 0;
    tab.SetAlarmPresenter([&](const TAlarmNotice& notice) {
        ++depth;
        deepest = std::max(deepest, depth);
        shown << notice.Title;
        // The timer goes on while the alarm window is open.
        now = now.addSecs(60);
        tab.SchedulerTimerTimer();
        --depth;
    });
    now = At(14, 9, 30);
    tab.SchedulerTimerTimer();
    EXPECT_EQ(shown, (QStringList{"premier", "second"}));
    EXPECT_EQ(deepest, 1);
}

TEST_F(AgendaPageTest, AlarmsMissedWhileClosedComeAtStart)
{
    {
        TAgendaPage& first = Open();
        first.Storage().Add(Appointment(QStringLiteral("pendant"), At(14, 12, 0), 1));
        now = At(14, 8, 0);
        first.SchedulerTimerTimer();
        Close(first);
    }
    now = At(14, 18, 0);
    TAgendaPage& second = Open();
    second.SchedulerTimerTimer();
    EXPECT_EQ(shown, QStringList{"Alarme - Le 14 déc. à 12 h 00|pendant"});
}

TEST_F(AgendaPageTest, TheSearchListsAndShowsTheDay)
{
    TAgendaPage& tab = Open();
    tab.Storage().Add(Appointment(QStringLiteral("Réunion d'équipe"), At(21, 14, 0)));
    tab.Storage().Add(Appointment(QStringLiteral("Dentiste"), At(22, 9, 0)));
    tab.EFind->setText(QStringLiteral("reunion"));
    ASSERT_EQ(tab.FoundList->count(), 1);
    EXPECT_TRUE(tab.FoundList->isVisible());
    EXPECT_EQ(tab.FoundList->item(0)->text(), QStringLiteral("21/12/2026 14:00  Réunion d'équipe"));
    tab.FoundItemClick(0);
    EXPECT_EQ(tab.Scheduler->SelectedDate(), QDate(2026, 12, 21));
    EXPECT_FALSE(tab.FoundList->isVisible());
}

} // namespace
} // namespace velmo::testing
