// The agenda tab and its file: the events it cannot read kept and told once, another writer's
// changes taken in with ours, the file written only when the agenda changed and created when
// missing, a read-only window that writes nothing, and the end of a session that cannot write.
#include "agenda/agenda_file.h"
#include "agenda/agenda_storage.h"
#include "agenda/icalendar_file.h"
#include "agenda/ui/agenda_page_fixture.h"
#include "common/file_bytes.h"
#include "support/qstring_printer.h"
#include "support/read_only_folder.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <sys/stat.h>

namespace velmo::testing {
namespace {

class AgendaPageFileTest : public AgendaPageFixture {
protected:
    static TAppointment Named(const QString& uid, const QString& caption, const QDateTime& start)
    {
        TAppointment appointment = Appointment(caption, start);
        appointment.Uid = uid;
        return appointment;
    }
};

const QByteArray Unreadable = "BEGIN:VEVENT\r\nUID:illisible@exemple.org\r\nDTSTART:2024-01-01 10:00\r\n"
                              "SUMMARY:Illisible\r\nEND:VEVENT\r\n";
const QByteArray AlsoUnreadable = "BEGIN:VEVENT\r\nUID:sans-date@exemple.org\r\nSUMMARY:Sans date\r\nEND:VEVENT\r\n";
const QByteArray Task = "BEGIN:VTODO\r\nUID:tache@exemple.org\r\nSUMMARY:Pain\r\nEND:VTODO\r\n";

QStringList Captions(const QList<TAppointment>& appointments)
{
    QStringList captions;
    for (const TAppointment& item : appointments)
        captions << item.Caption;
    std::sort(captions.begin(), captions.end());
    return captions;
}

// The file's inode and time of change: a save, which renames a new file over it, changes both.
std::pair<quint64, qint64> Identity(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {0, 0};
    return {status.st_ino, qint64(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
}

// Another program's change to the file: it reads the agenda, changes it, writes it back.
void ChangeElsewhere(const QString& path, const QDateTime& now, const std::function<void(TAgendaStorage&)>& change)
{
    TAgendaStorage other(QTimeZone::systemTimeZone());
    other.SetClock([now] { return now; });
    other.Assign(LoadAgendaFile(path, other.Zone()));
    change(other);
    SaveAgendaFile(path, other.Content());
}

unsigned Mode(const QString& path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 0777 : 0;
}

void Rename(TAgendaStorage& storage, const QString& uid, const QString& caption)
{
    TAppointment renamed = *storage.Find(uid);
    renamed.Caption = caption;
    storage.Replace(renamed);
}

TEST_F(AgendaPageFileTest, ALargeFileIsReadWhileTheWindowRepaintsAndSaysSo)
{
    QList<TAppointment> many;
    for (int i = 0; i < 20000; ++i)
        many << Named(QStringLiteral("a%1").arg(i), QStringLiteral("Rendez-vous %1").arg(i), At(1 + i % 28, 9, 0));
    SaveAgendaFile(StoragePath(), many);
    int ticks = 0;
    bool saidSo = false;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++ticks;
        saidSo = saidSo || (page && page->LoadingLabel->isVisible());
    });
    timer.start(1);
    Open();
    timer.stop();
    EXPECT_GT(ticks, 0) << "the window's timers ran while the file was read";
    EXPECT_TRUE(saidSo);
    EXPECT_FALSE(page->LoadingLabel->isVisible());
    EXPECT_EQ(page->Storage().Appointments().size(), many.size());
}

TEST_F(AgendaPageFileTest, APropertyTooLargeToReadIsToldOnceAndStaysInTheFile)
{
    const QByteArray event = "BEGIN:VEVENT\r\nUID:long@exemple.org\r\nDTSTART:20261214T090000Z\r\nSUMMARY:Notes sans fin\r\n"
                             "DESCRIPTION:" + QByteArray(2 << 20, 'a') + "\r\nEND:VEVENT\r\n";
    const QByteArray file = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Autre//FR\r\n" + event + "END:VCALENDAR\r\n";
    ReplaceFileBytes(StoragePath(), file);
    Open();
    ASSERT_EQ(page->Storage().Appointments().size(), 1);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("DESCRIPTION de « Notes sans fin »"))) << messages[0].toStdString();
    Close(page);
    EXPECT_TRUE(ReadFileBytes(StoragePath(), 64).contains(event));
    Open();
    EXPECT_EQ(messages.size(), 1) << "told once";
}

TEST_F(AgendaPageFileTest, EventsThatCannotBeReadStayInTheFileAndAreToldOnce)
{
    ReplaceFileBytes(StoragePath(), "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Autre//FR\r\n" + Unreadable +
                                        AlsoUnreadable + Task + "END:VCALENDAR\r\n");
    // Said at the first start only: the same appointments are not told again.
    for (int session = 1; session <= 3; ++session) {
        TAgendaPage& tab = Open();
        EXPECT_EQ(messages, QStringList{"2 rendez-vous de « scheduler.dat » n'ont pas pu être lus (date de début illisible) "
                                        "; ils restent dans le fichier."});
        EXPECT_EQ(tab.Storage().Appointments().size(), session - 1);
        tab.Storage().Add(Appointment(QStringLiteral("Ajout %1").arg(session), At(14 + session, 9, 0)));
        Close(tab);
        EXPECT_EQ(messages.size(), 1);
    }
    const QByteArray text = ReadFileBytes(StoragePath());
    EXPECT_EQ(text.count(Unreadable), 1);
    EXPECT_EQ(text.count(AlsoUnreadable), 1);
    EXPECT_EQ(text.count(Task), 1);
    EXPECT_EQ(LoadAgendaFile(StoragePath(), QTimeZone::systemTimeZone()).Appointments.size(), 3);
}

TEST_F(AgendaPageFileTest, AnotherWritersChangesAndOursBothEndUpInTheFile)
{
    SaveAgendaFile(StoragePath(), QList<TAppointment>{Named("dentiste@velmo", "Dentiste", At(15, 9, 0)),
                                                      Named("garage@velmo", "Garage", At(16, 9, 0))});
    TAgendaPage& tab = Open();
    tab.Storage().Add(Appointment(QStringLiteral("Neuf"), At(17, 9, 0)));
    EXPECT_TRUE(tab.SaveTimer->isActive());
    ChangeElsewhere(StoragePath(), At(14, 7, 0), [](TAgendaStorage& other) {
        Rename(other, QStringLiteral("dentiste@velmo"), QStringLiteral("Dentiste (avancé)"));
        other.Remove(QStringLiteral("garage@velmo"));
    });

    QTRY_VERIFY_WITH_TIMEOUT(!tab.HasUnsavedChanges(), 5000);
    EXPECT_EQ(messages, QStringList{"« scheduler.dat » a été modifié par un autre programme : 1 rendez-vous repris, "
                                    "1 supprimé."});
    const QStringList expected{"Dentiste (avancé)", "Neuf"};
    EXPECT_EQ(Captions(tab.Storage().Appointments()), expected);
    EXPECT_EQ(Captions(LoadAgendaFile(StoragePath(), tab.Storage().Zone()).Appointments), expected);
    Close(tab);
    EXPECT_EQ(messages.size(), 1);
}

TEST_F(AgendaPageFileTest, AnAppointmentChangedOnBothSidesIsKeptTwice)
{
    SaveAgendaFile(StoragePath(), QList<TAppointment>{Named("dentiste@velmo", "Dentiste", At(15, 9, 0))});
    TAgendaPage& tab = Open();
    Rename(tab.Storage(), QStringLiteral("dentiste@velmo"), QStringLiteral("Dentiste (ici)"));
    // Changed later there: theirs wins, ours is the copy.
    ChangeElsewhere(StoragePath(), now.addSecs(60), [](TAgendaStorage& other) {
        Rename(other, QStringLiteral("dentiste@velmo"), QStringLiteral("Dentiste (là-bas)"));
    });

    tab.CheckOutsideChanges();
    EXPECT_EQ(messages, QStringList{"« scheduler.dat » a été modifié par un autre programme : 1 en conflit gardé en "
                                    "double (« Dentiste (ici) (conflit) »)."});
    Close(tab);
    EXPECT_EQ(messages.size(), 1);
    const TAgendaLoad file = LoadAgendaFile(StoragePath(), tab.Storage().Zone());
    EXPECT_EQ(Captions(file.Appointments), (QStringList{"Dentiste (ici) (conflit)", "Dentiste (là-bas)"}));
    EXPECT_EQ(file.Appointments[0].Uid, QStringLiteral("dentiste@velmo"));
}

TEST_F(AgendaPageFileTest, AtTheSessionsEndAnotherWritersChangesAreTakenWithoutAQuestion)
{
    SaveAgendaFile(StoragePath(), QList<TAppointment>{Named("dentiste@velmo", "Dentiste", At(15, 9, 0))});
    TAgendaPage& tab = Open();
    tab.Storage().Add(Appointment(QStringLiteral("Neuf"), At(17, 9, 0)));
    ChangeElsewhere(StoragePath(), At(14, 7, 0), [](TAgendaStorage& other) {
        Rename(other, QStringLiteral("dentiste@velmo"), QStringLiteral("Dentiste (avancé)"));
    });
    TRecoveryCopy copy;
    tab.EndSession(copy);
    EXPECT_TRUE(copy.IsEmpty());
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    EXPECT_FALSE(tab.SchedulerTimer->isActive());
    EXPECT_EQ(Captions(LoadAgendaFile(StoragePath(), tab.Storage().Zone()).Appointments),
              (QStringList{"Dentiste (avancé)", "Neuf"}));
}

TEST_F(AgendaPageFileTest, ChangesMadeThereAloneAreTakenWithoutWriting)
{
    SaveAgendaFile(StoragePath(), QList<TAppointment>{Named("dentiste@velmo", "Dentiste", At(15, 9, 0))});
    TAgendaPage& tab = Open();
    ChangeElsewhere(StoragePath(), At(14, 7, 0), [](TAgendaStorage& other) {
        Rename(other, QStringLiteral("dentiste@velmo"), QStringLiteral("Dentiste (avancé)"));
    });
    const auto written = Identity(StoragePath());
    tab.CheckOutsideChanges();
    tab.CheckOutsideChanges();
    EXPECT_EQ(messages, QStringList{"« scheduler.dat » a été modifié par un autre programme : 1 rendez-vous repris."});
    EXPECT_EQ(Captions(tab.Storage().Appointments()), QStringList{"Dentiste (avancé)"});
    EXPECT_FALSE(tab.HasUnsavedChanges());
    EXPECT_FALSE(tab.SaveTimer->isActive());
    Close(tab);
    EXPECT_EQ(Identity(StoragePath()), written);
}

TEST_F(AgendaPageFileTest, AFileThatIsNoLongerACalendarIsNotWrittenOver)
{
    SaveAgendaFile(StoragePath(), QList<TAppointment>{Named("dentiste@velmo", "Dentiste", At(15, 9, 0))});
    TAgendaPage& tab = Open();
    ReplaceFileBytes(StoragePath(), "plus un calendrier");
    tab.Storage().Add(Appointment(QStringLiteral("Neuf"), At(17, 9, 0)));
    tab.SaveAgenda();
    tab.SaveAgenda();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Les modifications de l'agenda ne sont pas enregistrées")))
        << messages[0].toStdString();
    EXPECT_TRUE(tab.HasUnsavedChanges());
    EXPECT_EQ(ReadFileBytes(StoragePath()), QByteArray("plus un calendrier"));
}

TEST_F(AgendaPageFileTest, TheFileIsWrittenAtTheEndOnlyWhenItChanged)
{
    const struct {
        const char* What;
        std::function<void(TAgendaPage&)> end;
    } ends[] = {
        {"CloseAgenda", [](TAgendaPage& tab) {
             TRecoveryCopy copy;
             tab.CloseAgenda(copy);
             EXPECT_TRUE(copy.IsEmpty());
         }},
        {"EndSession", [](TAgendaPage& tab) {
             TRecoveryCopy copy;
             tab.EndSession(copy);
             EXPECT_TRUE(copy.IsEmpty());
         }},
    };
    for (const auto& e : ends) {
        QFile::remove(StoragePath());
        SaveAgendaFile(StoragePath(), QList<TAppointment>{Named("dentiste@velmo", "Dentiste", At(15, 9, 0))});
        const QByteArray bytes = ReadFileBytes(StoragePath());
        const auto before = Identity(StoragePath());
        e.end(Open());
        EXPECT_EQ(Identity(StoragePath()), before) << e.What;
        EXPECT_EQ(ReadFileBytes(StoragePath()), bytes) << e.What;

        // A first session leaves an empty agenda behind, the user's alone.
        QFile::remove(StoragePath());
        e.end(Open());
        EXPECT_EQ(ReadFileBytes(StoragePath()), "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Velmo//Agenda//FR\r\n"
                                                "CALSCALE:GREGORIAN\r\nEND:VCALENDAR\r\n")
            << e.What;
        EXPECT_EQ(Mode(StoragePath()), 0600u) << e.What;

        // Nor is another file made meanwhile replaced.
        QFile::remove(StoragePath());
        TAgendaPage& tab = Open();
        ReplaceFileBytes(StoragePath(), "fichier d'un autre");
        e.end(tab);
        EXPECT_EQ(ReadFileBytes(StoragePath()), QByteArray("fichier d'un autre")) << e.What;
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
}

TEST_F(AgendaPageFileTest, AReadOnlyWindowWritesNothingAndSaysWhyOnce)
{
    state.ReadOnlyReason = QStringLiteral("Une autre fenêtre de Velmo utilise ce dossier.");
    for (const bool withFile : {true, false}) {
        messages.clear();
        QFile::remove(StoragePath());
        if (withFile)
            SaveAgendaFile(StoragePath(), QList<TAppointment>{Named("dentiste@velmo", "Dentiste", At(15, 9, 0))});
        const QStringList entries = QDir(Folder()).entryList(QDir::Files | QDir::Hidden);
        const auto before = Identity(StoragePath());
        TAgendaPage& tab = Open();
        EXPECT_EQ(tab.Storage().Appointments().size(), withFile ? 1 : 0);
        tab.Storage().Add(Appointment(QStringLiteral("Neuf"), At(17, 9, 0)));
        tab.SaveAgenda();
        tab.Storage().Add(Appointment(QStringLiteral("Encore"), At(18, 9, 0)));
        tab.SaveAgenda();
        Close(tab);
        EXPECT_EQ(messages, QStringList{state.ReadOnlyReason});
        EXPECT_EQ(Identity(StoragePath()), before);
        EXPECT_EQ(QDir(Folder()).entryList(QDir::Files | QDir::Hidden), entries);
    }
}

TEST_F(AgendaPageFileTest, AReadOnlyWindowLeavesAFileItCannotReadAsItIs)
{
    state.ReadOnlyReason = QStringLiteral("Une autre fenêtre de Velmo utilise ce dossier.");
    ReplaceFileBytes(StoragePath(), "pas un calendrier");
    TAgendaPage& tab = Open();
    EXPECT_TRUE(tab.Storage().Appointments().isEmpty());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("Il est laissé tel quel"))) << messages[0].toStdString();
    EXPECT_EQ(ReadFileBytes(StoragePath()), QByteArray("pas un calendrier"));
    EXPECT_FALSE(QFile::exists(StoragePath() + QStringLiteral(".illisible")));
}

// The end of a session that cannot write its changes keeps them in the recovery copy; the next
// session puts them back onto the file as it found it.
TEST_F(AgendaPageFileTest, WhatASessionCannotWriteComesBackInTheNext)
{
    const QList<TAppointment> original{Named("dentiste@velmo", "Dentiste", At(15, 9, 0)),
                                       Named("garage@velmo", "Garage", At(16, 9, 0))};
    const auto changeAll = [](TAgendaStorage& storage) {
        Rename(storage, QStringLiteral("dentiste@velmo"), QStringLiteral("Dentiste (déplacé)"));
        storage.Remove(QStringLiteral("garage@velmo"));
        storage.Add(Appointment(QStringLiteral("Neuf"), At(17, 9, 0)));
    };
    const struct {
        const char* what;
        bool readOnlyFolder; // else the file becomes a folder during the session
    } failures[] = {{"a folder nobody may write", true}, {"the file replaced by a folder", false}};
    for (const auto& f : failures) {
        messages.clear();
        std::unique_ptr<TReadOnlyFolder> locked;
        if (f.readOnlyFolder) {
            TAgendaContent content;
            content.Appointments = original;
            locked = std::make_unique<TReadOnlyFolder>(
                QMap<QString, QByteArray>{{QStringLiteral("scheduler.dat"), WriteICalendarContent(content).Text}});
            if (!locked->Problem().empty()) {
                ADD_FAILURE() << "skipped: " << locked->Problem();
                continue;
            }
            state.ProgramFolder = locked->Path() + u'/';
        } else {
            state.ProgramFolder = Folder();
            SaveAgendaFile(StoragePath(), original);
        }
        // The file as this session found it, which the next one finds again.
        const QByteArray found = ReadFileBytes(state.DataPath(QStringLiteral("scheduler.dat")));
        TAgendaPage& tab = Open();
        changeAll(tab.Storage());
        if (!f.readOnlyFolder) {
            ASSERT_TRUE(QFile::remove(StoragePath()));
            ASSERT_TRUE(QDir(Folder()).mkdir(QStringLiteral("scheduler.dat")));
        }
        TRecoveryCopy copy;
        tab.EndSession(copy);
        EXPECT_TRUE(messages.isEmpty()) << f.what << ": " << messages.join(u'\n').toStdString();
        EXPECT_EQ(Captions(ReadICalendar(copy.AgendaChanged, tab.Storage().Zone())),
                  (QStringList{"Dentiste (déplacé)", "Neuf"}))
            << f.what;
        ASSERT_EQ(copy.AgendaRemoved.size(), 1) << f.what;
        EXPECT_TRUE(copy.AgendaRemoved[0].startsWith(QStringLiteral("garage@velmo\t\t"))) << f.what;
        EXPECT_EQ(TAgendaPage::RecoveredAppointmentCount(copy), 3) << f.what;
        page.reset();
        locked.reset();
        if (!f.readOnlyFolder)
            QDir(Folder() + QStringLiteral("scheduler.dat")).removeRecursively();

        // The next session, on the file as the first one found it.
        const TTestProgramFolder next;
        state.ProgramFolder = next.Folder();
        const QString nextFile = state.DataPath(QStringLiteral("scheduler.dat"));
        ReplaceFileBytes(nextFile, found);
        TAgendaPage& restored = Open();
        EXPECT_TRUE(restored.RestoreRecovery(copy)) << f.what;
        EXPECT_FALSE(restored.HasUnsavedChanges()) << f.what;
        EXPECT_EQ(Captions(LoadAgendaFile(nextFile, restored.Storage().Zone()).Appointments),
                  (QStringList{"Dentiste (déplacé)", "Neuf"}))
            << f.what;
        EXPECT_TRUE(messages.isEmpty()) << f.what << ": " << messages.join(u'\n').toStdString();
        page.reset();
    }
}

} // namespace
} // namespace velmo::testing
