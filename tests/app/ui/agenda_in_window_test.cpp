// The agenda tab in the window: its alarms in the alarm window, its storage loaded at start and
// written at close.
#include "app/ui/shell_fixture.h"

#include "agenda/agenda_file.h"
#include "agenda/alarm_labels.h"
#include "agenda/ui/agenda_page.h"
#include "events/ui/unit_alarm.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace velmo::testing {
namespace {

using AgendaInWindowTest = ShellFixture;

TAppointment Dentist(const QTimeZone& zone)
{
    TAppointment appointment;
    appointment.Uid = QStringLiteral("dentiste@velmo");
    appointment.Caption = QStringLiteral("Dentiste");
    appointment.Location = QStringLiteral("Lyon");
    appointment.Message = QStringLiteral("Apporter la radio");
    appointment.Start = QDateTime(QDate(2026, 12, 14), QTime(10, 0), zone);
    appointment.End = appointment.Start.addSecs(1800);
    appointment.LabelColor = AlarmLabels()[3].Color;
    return appointment;
}

TEST_F(AgendaInWindowTest, TheAlarmWindowShowsTheAppointment)
{
    CopyAllData();
    TFormMain& main = Start();
    main.Panel3->Storage().Add(Dentist(main.Panel3->Storage().Zone()));
    QString caption, title, place, text;
    QTimer::singleShot(0, [&] {
        caption = main.FormAlarm->windowTitle();
        title = main.FormAlarm->PanelTitle->text();
        place = main.FormAlarm->LabelPlace->text();
        text = main.FormAlarm->MemoMessage->toPlainText();
        main.FormAlarm->ButtonOK->click();
    });
    main.Panel3->CheckAgendaAlarms(QDateTime(QDate(2026, 12, 14), QTime(9, 30), main.Panel3->Storage().Zone()));
    EXPECT_EQ(caption, QStringLiteral("Alarme - Le 14 déc. à 10 h 00"));
    EXPECT_EQ(title, QStringLiteral("Dentiste"));
    EXPECT_EQ(place, QStringLiteral("Lieu : Lyon"));
    EXPECT_EQ(text, QStringLiteral("Apporter la radio"));
    EXPECT_TRUE(main.isVisible());
}

TEST_F(AgendaInWindowTest, TheStorageAndTheLookOutliveTheWindow)
{
    CopyAllData();
    WriteSettings({QStringLiteral("SchedulerStyle=1")});
    SaveAgendaFile(Folder() + QStringLiteral("scheduler.dat"), {Dentist(QTimeZone::systemTimeZone())});
    {
        TFormMain& main = Start();
        EXPECT_EQ(main.Panel3->ComboStyle->currentIndex(), 1);
        ASSERT_EQ(main.Panel3->Storage().Appointments().size(), 1);
        TAppointment moved = main.Panel3->Storage().Appointments().first();
        moved.Caption = QStringLiteral("Dentiste (déplacé)");
        main.Panel3->Storage().Replace(moved);
        main.close();
    }
    const TAgendaLoad reread = LoadAgendaFile(Folder() + QStringLiteral("scheduler.dat"), QTimeZone::systemTimeZone());
    ASSERT_EQ(reread.Appointments.size(), 1);
    EXPECT_EQ(reread.Appointments.first().Caption, QStringLiteral("Dentiste (déplacé)"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

} // namespace
} // namespace velmo::testing
