// The reminders of an event through the calendar text: each VALARM read with its trigger and kept
// to the byte when the event is written anew, the alarm of our own labels read back as the label,
// a label chosen in place of the reminders, and reminders made here written from their triggers.
#include "agenda/alarm_choice.h"
#include "agenda/alarm_labels.h"
#include "agenda/icalendar_file.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>
#include <ostream>

namespace velmo {

// GoogleTest finds this by argument-dependent lookup, so it has to stand in TReminder's own
// namespace; in the unnamed one below it would not be found, and a failure would not print the
// fields.
void PrintTo(const TReminder& reminder, std::ostream* out)
{
    *out << "trigger " << int(reminder.Trigger) << ' ' << reminder.OffsetSeconds << ' '
         << reminder.Moment.toString(Qt::ISODate).toStdString() << ' ' << reminder.Source.toStdString();
}

namespace {

const QTimeZone Paris("Europe/Paris");

QDateTime At(int year, int month, int day, int hour, int minute)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), Paris);
}

QByteArray Calendar(const QByteArray& events)
{
    // END:VCALENDAR follows directly, so the events passed in must end with their own line end.
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Autre//Agenda//FR\r\n" + events + "END:VCALENDAR\r\n";
}

// An appointment of another calendar from 10:00 to 11:00 on 14 December 2026, with these alarms.
QByteArray Event(const QByteArray& alarms)
{
    // There is no VTIMEZONE, so the name in TZID alone has to lead to the zone. The alarms go
    // last, right before END:VEVENT, the same place where the tests look for them once the event
    // is written anew.
    return "BEGIN:VEVENT\r\nUID:rappels@ailleurs\r\nSUMMARY:Dentiste\r\nDTSTART;TZID=Europe/Paris:20261214T100000\r\n"
           "DTEND;TZID=Europe/Paris:20261214T110000\r\n" +
           alarms + "END:VEVENT\r\n";
}

// An hour from 10:00 on 14 December 2026, with that label.
TAppointment Appointment(const QString& uid, const QString& caption, int label)
{
    TAppointment item;
    item.Uid = uid;
    item.Caption = caption;
    item.Start = At(2026, 12, 14, 10, 0);
    item.End = At(2026, 12, 14, 11, 0);
    // The appointment holds the label's colour, not its index; ShownAlarmLabel leads back from the
    // appointment to the index.
    item.LabelColor = AlarmLabels()[label].Color;
    return item;
}

TAppointment OnlyAppointment(const QByteArray& text)
{
    const QList<TAppointment> items = ReadICalendar(text, Paris);
    // An assertion that stops the test cannot be used in a function that returns a value. The test
    // goes on after a wrong count, and value(0) below then gives an empty appointment rather than
    // reading past an empty list.
    EXPECT_EQ(items.size(), 1);
    return items.value(0);
}

const QByteArray WeekBefore = "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Rappel\r\nTRIGGER:-P1W\r\nEND:VALARM\r\n";
const QByteArray FiveMinutes =
    "BEGIN:VALARM\r\nTRIGGER:-PT5M\r\nACTION:DISPLAY\r\nDESCRIPTION:Bientôt\r\nEND:VALARM\r\n";
// RELATED=END counts from the end of the event, 11:00, and the duration has no minus sign: the
// reminder falls at 11:10, an offset of +600 seconds.
const QByteArray AfterEnd =
    "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER;RELATED=END:PT10M\r\nDESCRIPTION:Fini\r\nEND:VALARM\r\n";
// 08:00 UTC is 09:00 in Paris in December, the moment expected in the table below.
const QByteArray Absolute =
    "BEGIN:VALARM\r\nACTION:EMAIL\r\nTRIGGER;VALUE=DATE-TIME:20261212T080000Z\r\nSUMMARY:Rappel\r\n"
    "DESCRIPTION:Demain\r\nATTENDEE:mailto:moi@exemple.org\r\nEND:VALARM\r\n";
// A sound, repeated, with properties of other programs, a folded line and line ends of its own.
const QByteArray Sound = "BEGIN:VALARM\nACTION:AUDIO\nTRIGGER;VALUE=DURATION:-PT2H30M\n"
                         "ATTACH;FMTTYPE=audio/basic:https://exemple.org/sons/cloche.wav\nREPEAT:3\nDURATION:PT5M\n"
                         "X-EXEMPLE-LASTACK:20261201T090000Z\nX-EXEMPLE-ALARMUID:8D0A2F\nX-AUTRE-DEFAUT:FALSE\n"
                         "X-LONG;X-P=\"a;b\":une ligne pliée\n  en deux\nEND:VALARM\n";

TEST(ICalendarReminders, EachVAlarmIsReadAndWrittenAnewToTheByte)
{
    // Durations are expected as signed seconds: -PT2H30M gives -(2 × 3600 + 30 × 60) = -9000.
    // Reminders stay in the file's order, not by time, and one whose trigger cannot be read is
    // still listed with its bytes, so that writing does not lose it.
    const struct {
        const char* what;
        QByteArray alarms;
        QList<TReminder> reminders;
    } cases[] = {
        {"none", "", {}},
        {"a week before", WeekBefore, {{TTrigger::FromStart, -7 * 86400, {}, WeekBefore}}},
        {"two",
         FiveMinutes + WeekBefore,
         {{TTrigger::FromStart, -300, {}, FiveMinutes}, {TTrigger::FromStart, -7 * 86400, {}, WeekBefore}}},
        {"after the end", AfterEnd, {{TTrigger::FromEnd, 600, {}, AfterEnd}}},
        {"at an instant", Absolute, {{TTrigger::At, 0, At(2026, 12, 12, 9, 0), Absolute}}},
        {"a repeated sound", Sound, {{TTrigger::FromStart, -9000, {}, Sound}}},
        {"a trigger not read",
         "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:bientôt\r\nEND:VALARM\r\n",
         {{TTrigger::Unread, 0, {}, "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:bientôt\r\nEND:VALARM\r\n"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TAppointment read = OnlyAppointment(Calendar(Event(c.alarms)));
        EXPECT_EQ(read.Reminders, c.reminders);

        // Changed, the event is written anew: its alarms as they were, after its own lines.
        TAppointment changed = read;
        changed.Caption = QStringLiteral("Dentiste, Dr Martin");
        const QByteArray written = WriteICalendar({changed});
        // One search checks that the alarms are unchanged, adjacent, in order and last in the
        // event. For the repeated sound it also shows that the bare LFs and the fold survive among
        // the CRLF lines around them.
        EXPECT_TRUE(written.contains(c.alarms + "END:VEVENT\r\n")) << written.toStdString();
        // A comma in a text value is written with a backslash before it; the line ends on both
        // sides make sure that this is the whole line.
        EXPECT_TRUE(written.contains("\r\nSUMMARY:Dentiste\\, Dr Martin\r\n"));
        // With no alarms the search above looks for END:VEVENT alone, so it is this count that
        // shows none was added.
        EXPECT_EQ(written.count("BEGIN:VALARM"), c.reminders.size());
        EXPECT_EQ(ReadICalendar(written, Paris), QList<TAppointment>{changed});
    }
}

TEST(ICalendarReminders, OurOwnLabelsComeBackAsLabels)
{
    QList<TAppointment> written;
    for (int label = 0; label < AlarmLabels().size(); ++label) {
        TAppointment item;
        item.Uid = QStringLiteral("label%1@velmo").arg(label);
        item.Caption = QStringLiteral("Rendez-vous");
        item.Start = At(2026, 12, 14, 7, 0);
        item.End = At(2026, 12, 14, 8, 0);
        item.LabelColor = AlarmLabels()[label].Color;
        written.append(item);
    }
    const QList<TAppointment> read = ReadICalendar(WriteICalendar(written), Paris);
    // The appointments written have no reminders, so equality also means that a label's alarm did
    // not come back as a reminder next to its colour.
    EXPECT_EQ(read, written);
    for (int label = 0; label < read.size(); ++label)
        EXPECT_EQ(ShownAlarmLabel(read[label]), label);
}

TEST(ICalendarReminders, OurOwnAlarmChangedElsewhereIsKeptAndOurColourStays)
{
    const TAppointment ours = Appointment(QStringLiteral("a@velmo"), QStringLiteral("Réunion"), 3);
    QByteArray text = WriteICalendar({ours});
    // replace() leaves the text as it is when it finds nothing; without this check the test could
    // go on with an alarm that nobody changed.
    ASSERT_TRUE(text.contains("TRIGGER;RELATED=START:-PT30M\r\n"));
    text.replace("TRIGGER;RELATED=START:-PT30M\r\n", "TRIGGER;RELATED=START:-PT45M\r\nX-AUTRE:1\r\n");

    const TAppointment read = OnlyAppointment(text);
    // The colour comes back as label 3's although the alarm no longer has that label's 30 minutes:
    // the two are kept apart.
    EXPECT_EQ(read.LabelColor, AlarmLabels()[3].Color);
    ASSERT_EQ(read.Reminders.size(), 1);
    EXPECT_EQ(read.Reminders[0].OffsetSeconds, -45 * 60);
    EXPECT_TRUE(read.Reminders[0].Source.contains("X-AUTRE:1\r\n"));
    // No label is shown, since naming label 3 would announce 30 minutes where the reminder kept
    // from the file says 45.
    EXPECT_EQ(ShownAlarmLabel(read), std::nullopt);
}

TEST(ICalendarReminders, ALabelChosenReplacesTheReminders)
{
    TAppointment item = OnlyAppointment(Calendar(Event(FiveMinutes + Sound)));
    // The appointment arrives with two reminders, five minutes before and the repeated sound; the
    // choice must clear both, not add a third alarm.
    SetAlarmLabel(item, AlarmLabels()[5].Color);
    const QByteArray written = WriteICalendar({item});
    EXPECT_EQ(written.count("BEGIN:VALARM"), 1);
    EXPECT_FALSE(written.contains("AUDIO"));
    // The alarm is made from the label alone, two hours for label 5, and takes the appointment's
    // caption as its description. Nothing of the former alarms goes into it.
    EXPECT_TRUE(
        written.contains("BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER;RELATED=START:-PT2H\r\nDESCRIPTION:Dentiste\r\n"
                         "END:VALARM\r\n"));
    const TAppointment read = OnlyAppointment(written);
    // Written in our own form, the alarm is read back as the label and not as a reminder, so a
    // second writing has only the label to start from.
    EXPECT_TRUE(read.Reminders.isEmpty());
    EXPECT_EQ(read.LabelColor, AlarmLabels()[5].Color);
}

TEST(ICalendarReminders, RemindersMadeHereAreWrittenFromTheirTriggers)
{
    TAppointment item = Appointment(QStringLiteral("fait-ici@velmo"), QStringLiteral("Train"), 6);
    // None of these has a source, so the text must come from the trigger. The first offset is
    // -(172800 + 10800 + 61) = -183661 seconds: 2 days, 3 hours, 1 minute and 1 second, so that
    // each unit from days to seconds is needed. The second is zero, exactly at the end.
    item.Reminders = {{TTrigger::FromStart, -(2 * 86400 + 3 * 3600 + 61), {}, {}},
                      {TTrigger::FromEnd, 0, {}, {}},
                      {TTrigger::At, 0, At(2026, 12, 1, 18, 30), {}},
                      {TTrigger::Unread, 0, {}, {}}};
    const TAppointment read = OnlyAppointment(WriteICalendar({item}));
    // The trigger not read stands last in the list, so dropping it leaves the other three at the
    // same indexes for the loop.
    ASSERT_EQ(read.Reminders.size(), 3) << "a trigger not read has nothing to write";
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(read.Reminders[i].Trigger, item.Reminders[i].Trigger) << i;
        EXPECT_EQ(read.Reminders[i].OffsetSeconds, item.Reminders[i].OffsetSeconds) << i;
        // QDateTime's == compares instants, so the moment may come back in another zone than Paris
        // and still match.
        EXPECT_EQ(read.Reminders[i].Moment, item.Reminders[i].Moment) << i;
        EXPECT_TRUE(read.Reminders[i].Source.contains("ACTION:DISPLAY\r\n")) << i;
        EXPECT_TRUE(read.Reminders[i].Source.contains("DESCRIPTION:Train\r\n")) << i;
    }
    // The reminders were written in place of the label's alarm, with no fourth one beside them,
    // yet the label's colour still makes the round trip.
    EXPECT_EQ(read.LabelColor, item.LabelColor);
}

} // namespace
} // namespace velmo
