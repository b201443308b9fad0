// The alarms due in the minutes a check covers.
#include "agenda/agenda_alarms.h"
#include "agenda/alarm_labels.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

const QTimeZone Paris("Europe/Paris");

QDateTime At(int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(2026, 12, day), QTime(hour, minute, second), Paris);
}

int LabelNamed(const char* caption)
{
    const QList<TAlarmLabel>& labels = AlarmLabels();
    for (int i = 0; i < labels.size(); ++i)
        if (labels[i].Caption == QString::fromUtf8(caption))
            return i;
    return -1;
}

TAppointment Appointment(const QString& caption, const QDateTime& start, const char* label, bool allDay = false)
{
    TAppointment appointment;
    appointment.Caption = caption;
    appointment.Start = start;
    appointment.End = allDay ? start.addDays(1) : start.addSecs(3600);
    appointment.AllDay = allDay;
    appointment.LabelColor = AlarmLabels()[LabelNamed(label)].Color;
    return appointment;
}

QStringList Captions(const QList<TDueAlarm>& alarms)
{
    QStringList captions;
    for (const TDueAlarm& alarm : alarms)
        captions << alarm.Occurrence.Caption;
    return captions;
}

struct AgendaAlarms : ::testing::Test {
    TAgendaStorage Storage{Paris};
    TAgendaAlarms Alarms{Storage};
};

TEST_F(AgendaAlarms, EachAppointmentRingsInItsMinuteOnly)
{
    struct Case {
        const char* Label;
        QDateTime Start;
        QDateTime Rings;
    } cases[] = {
        {"30 min avant", At(14, 10, 0), At(14, 9, 30)},
        {"à 8 h", At(14, 7, 0), At(14, 8, 0)},
        {"30 min avant", At(15, 0, 10), At(14, 23, 40)},
        {"A l'heure exacte", At(14, 16, 45), At(14, 16, 45)},
    };
    for (const Case& c : cases) {
        TAgendaStorage storage(Paris);
        storage.Add(Appointment(QStringLiteral("rdv"), c.Start, c.Label));
        TAgendaAlarms alarms(storage);
        EXPECT_TRUE(alarms.Check(c.Rings.addSecs(-60)).isEmpty()) << c.Label;
        EXPECT_EQ(alarms.Check(c.Rings).size(), 1) << c.Label << " " << qPrintable(c.Rings.toString());
        EXPECT_TRUE(alarms.Check(c.Rings.addSecs(60)).isEmpty()) << c.Label;
    }
}

TEST_F(AgendaAlarms, AnAppointmentOfAnotherZoneRingsOnTheAgendasClocks)
{
    struct Case {
        const char* Label;
        QDateTime Start;
        QDateTime Rings; // in Paris
        const char* Caption;
    } cases[] = {
        // 09:00 UTC is 10:00 in Paris: "à 8 h" is 08:00 there, not 08:00 UTC.
        {"à 8 h", QDateTime(QDate(2026, 12, 14), QTime(9, 0), QTimeZone::utc()), At(14, 8, 0),
         "Alarme - Le 14 déc. à 10 h 00"},
        // Tuesday 09:30 in Sydney is still Monday 23:30 in Paris, the day "à 20 h" rings on.
        {"à 20 h", QDateTime(QDate(2026, 12, 15), QTime(9, 30), QTimeZone("Australia/Sydney")), At(14, 20, 0),
         "Alarme - Le 14 déc. à 23 h 30"},
        {"30 min avant", QDateTime(QDate(2026, 12, 14), QTime(10, 0), QTimeZone("America/New_York")), At(14, 15, 30),
         "Alarme - Le 14 déc. à 16 h 00"},
    };
    for (const Case& c : cases) {
        TAgendaStorage storage(Paris);
        storage.Add(Appointment(QStringLiteral("rdv"), c.Start, c.Label));
        TAgendaAlarms alarms(storage);
        EXPECT_TRUE(alarms.Check(c.Rings.addSecs(-60)).isEmpty()) << c.Caption;
        const QList<TDueAlarm> due = alarms.Check(c.Rings);
        ASSERT_EQ(due.size(), 1) << c.Caption;
        EXPECT_EQ(due[0].Moment, c.Rings);
        EXPECT_EQ(AlarmNotice(due[0], c.Rings).Caption, QString::fromUtf8(c.Caption));
    }
}

TEST_F(AgendaAlarms, NoAlarmLabelNeverRings)
{
    Storage.Add(Appointment(QStringLiteral("rdv"), At(14, 10, 0), "Aucune alarme"));
    EXPECT_TRUE(Alarms.Check(At(14, 10, 0)).isEmpty());
}

TEST_F(AgendaAlarms, ADailySeriesRingsEachDay)
{
    TAppointment series = Appointment(QStringLiteral("Pilule"), At(14, 21, 0), "A l'heure exacte");
    series.Recurrence.Kind = TRecurrenceKind::Daily;
    Storage.Add(series);
    for (int day = 14; day <= 17; ++day) {
        const QList<TDueAlarm> due = Alarms.Check(At(day, 21, 0));
        ASSERT_EQ(due.size(), 1) << day;
        EXPECT_EQ(due[0].Occurrence.Start, At(day, 21, 0));
        EXPECT_EQ(due[0].RecurrenceId, At(day, 21, 0));
    }
}

TEST_F(AgendaAlarms, ATickThatMissesTheMinuteStillRings)
{
    Storage.Add(Appointment(QStringLiteral("rdv"), At(14, 10, 0), "30 min avant"));
    Alarms.Check(At(14, 9, 29));
    EXPECT_EQ(Captions(Alarms.Check(At(14, 9, 31, 1))), QStringList{"rdv"});
}

TEST_F(AgendaAlarms, TheClockSetBackDoesNotRingTwice)
{
    Storage.Add(Appointment(QStringLiteral("rdv"), At(14, 10, 0), "30 min avant"));
    EXPECT_EQ(Alarms.Check(At(14, 9, 30)).size(), 1);
    Alarms.Check(At(14, 9, 45));
    EXPECT_TRUE(Alarms.Check(At(14, 9, 20)).isEmpty());
    EXPECT_TRUE(Alarms.Check(At(14, 9, 30)).isEmpty());
    Storage.Add(Appointment(QStringLiteral("ajouté"), At(14, 10, 1), "30 min avant"));
    EXPECT_EQ(Captions(Alarms.Check(At(14, 9, 31))), QStringList{"ajouté"});
}

TEST_F(AgendaAlarms, TwoAlarmsOfOneMinuteComeInOrder)
{
    Storage.Add(Appointment(QStringLiteral("second"), At(14, 10, 0), "30 min avant"));
    Storage.Add(Appointment(QStringLiteral("premier"), At(14, 9, 30), "A l'heure exacte"));
    Storage.Add(Appointment(QStringLiteral("avant"), At(14, 9, 0), "A l'heure exacte"));
    Alarms.CoveredUntil(At(14, 8, 0));
    EXPECT_EQ(Captions(Alarms.Check(At(14, 9, 30))), (QStringList{"avant", "premier", "second"}));
}

TEST_F(AgendaAlarms, TheCatchUpIsBounded)
{
    Storage.Add(Appointment(QStringLiteral("ancien"), At(13, 10, 0), "A l'heure exacte"));
    Storage.Add(Appointment(QStringLiteral("récent"), At(14, 8, 0), "A l'heure exacte"));
    Alarms.CoveredUntil(At(13, 0, 0));
    EXPECT_EQ(Captions(Alarms.Check(At(14, 9, 0))), QStringList{"récent"});
}

TReminder FromStart(qint64 seconds)
{
    return {TTrigger::FromStart, seconds, {}, {}};
}

// An appointment from 10:00 to 11:00 on 14 December with these reminders in place of its label.
TAppointment Reminded(const QString& caption, const QList<TReminder>& reminders)
{
    TAppointment appointment = Appointment(caption, At(14, 10, 0), "A l'heure exacte");
    appointment.Reminders = reminders;
    return appointment;
}

QStringList MomentsRung(const QList<TDueAlarm>& alarms)
{
    QStringList moments;
    for (const TDueAlarm& alarm : alarms)
        moments << alarm.Moment.toString(QStringLiteral("dd HH:mm"));
    return moments;
}

TEST_F(AgendaAlarms, EachReminderRingsAtItsOwnTriggerOnce)
{
    Storage.Add(Reminded(QStringLiteral("rdv"), {FromStart(-7 * 86400),
                                                 FromStart(-5 * 60),
                                                 FromStart(-5 * 60),
                                                 {TTrigger::FromEnd, 10 * 60, {}, {}},
                                                 {TTrigger::At, 0, At(13, 18, 30), {}},
                                                 {TTrigger::Unread, 0, {}, "BEGIN:VALARM\r\nEND:VALARM\r\n"}}));
    const struct {
        QDateTime Minute;
        QStringList Rung;
    } checks[] = {
        {At(7, 9, 59), {}},
        {At(7, 10, 0), {"07 10:00"}},
        {At(13, 18, 30), {"13 18:30"}},
        {At(14, 9, 55), {"14 09:55", "14 09:55"}}, // two reminders at one moment: both
        {At(14, 9, 56), {}},
        {At(14, 10, 0), {}}, // not the label's alarm
        {At(14, 11, 10), {"14 11:10"}},
        {At(14, 11, 11), {}},
    };
    for (const auto& check : checks)
        EXPECT_EQ(MomentsRung(Alarms.Check(check.Minute)), check.Rung) << qPrintable(check.Minute.toString());
}

TEST_F(AgendaAlarms, ASeriesRingsEachReminderForEachOccurrenceAndAnInstantOnce)
{
    TAppointment series = Reminded(QStringLiteral("Cours"), {FromStart(-86400), {TTrigger::At, 0, At(20, 12, 0), {}}});
    series.Recurrence.Kind = TRecurrenceKind::Daily;
    series.Uid = Storage.Add(series);
    for (int day = 13; day <= 22; ++day)
        EXPECT_EQ(MomentsRung(Alarms.Check(At(day, 10, 0))), QStringList{QStringLiteral("%1 10:00").arg(day)}) << day;
    // A day's occurrence changed alone keeps the series' reminders, and rings once at the instant.
    TAppointment changed = series;
    changed.Recurrence = {};
    changed.RecurrenceId = At(21, 10, 0);
    changed.Start = At(21, 15, 0);
    changed.End = At(21, 16, 0);
    Storage.SetOccurrence(changed);
    EXPECT_EQ(Captions(Alarms.Check(At(20, 12, 0))), QStringList{"Cours"});
    EXPECT_EQ(MomentsRung(Alarms.Check(At(20, 15, 0))), QStringList{"20 15:00"});
}

TEST_F(AgendaAlarms, RemindersMissedWhileClosedRingOnceEach)
{
    Storage.Add(
        Reminded(QStringLiteral("rappels"), {FromStart(-2 * 3600), FromStart(-15 * 60), FromStart(-86400 * 2)}));
    Storage.Add(Appointment(QStringLiteral("étiquette"), At(14, 9, 0), "30 min avant"));
    Alarms.CoveredUntil(At(14, 7, 0));
    const QList<TDueAlarm> due = Alarms.Check(At(14, 10, 30));
    EXPECT_EQ(MomentsRung(due), (QStringList{"14 08:00", "14 08:30", "14 09:45"}));
    EXPECT_EQ(Captions(due), (QStringList{"rappels", "étiquette", "rappels"}));
    EXPECT_TRUE(Alarms.Check(At(14, 10, 31)).isEmpty());
    EXPECT_TRUE(Alarms.Check(At(14, 10, 30)).isEmpty());
}

TEST(AlarmNotice, CaptionPlaceAndText)
{
    TDueAlarm timed{Appointment(QStringLiteral("Dentiste"), At(14, 9, 30), "A l'heure exacte"), {}, At(14, 9, 30)};
    timed.Occurrence.Location = QStringLiteral("Lyon");
    timed.Occurrence.Message = QStringLiteral("Apporter la radio");
    const TAlarmNotice notice = AlarmNotice(timed, At(14, 9, 30));
    EXPECT_EQ(notice.Caption, QStringLiteral("Alarme - Le 14 déc. à 09 h 30"));
    EXPECT_EQ(notice.Title, QStringLiteral("Dentiste"));
    EXPECT_EQ(notice.Place, QStringLiteral("Lieu : Lyon"));
    EXPECT_EQ(notice.Message, QStringLiteral("Apporter la radio"));

    const TDueAlarm allDay{Appointment(QStringLiteral("Fête"), At(15, 0, 0), "à 8 h", true), {}, At(15, 8, 0)};
    EXPECT_EQ(AlarmNotice(allDay, At(15, 8, 0)).Caption, QStringLiteral("Alarme - Le 15 déc. 2026"));
    EXPECT_TRUE(AlarmNotice(allDay, At(15, 8, 0)).Place.isEmpty());
}

} // namespace
} // namespace velmo
