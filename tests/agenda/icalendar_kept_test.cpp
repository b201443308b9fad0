// What the reading of a calendar text keeps besides the appointments, and how the writing gives it
// back: events it cannot read, tasks and other components, the calendar's own lines, the exact text
// of each appointment unchanged, the lines libical could not read of one that changed, the zones
// of the events kept, the revision of each appointment, and every rule and instant of a file
// written anew as it was.
#include "agenda/alarm_labels.h"
#include "agenda/icalendar_file.h"
#include "agenda/icalendar_parts.h"
#include "agenda/kept_rules_file.h"
#include "support/qstring_printer.h"

#include <QSet>
#include <functional>
#include <gtest/gtest.h>

namespace velmo {
namespace {

// Handed to every reading here as its second argument. In January it is one hour ahead of UTC,
// which the expected times below rely on: 09:00 in Paris is 08:00Z.
const QTimeZone Paris("Europe/Paris");

// Compared byte for byte as an appointment's source, so its line endings and the order of its
// lines count. The last test borrows its UID for a second event.
const QByteArray Readable = "BEGIN:VEVENT\r\nUID:lisible@exemple.org\r\nDTSTART:20240101T090000Z\r\n"
                            "SUMMARY:Lisible\r\nEND:VEVENT\r\n";
// Well formed as a component, with a UID and a summary; just the start fails, since iCalendar
// writes a date and time as 20240101T100000, without dashes or a space.
const QByteArray Unreadable = "BEGIN:VEVENT\r\nUID:illisible@exemple.org\r\nDTSTART:2024-01-01 10:00\r\n"
                              "SUMMARY:Illisible\r\nEND:VEVENT\r\n";
const QByteArray Task = "BEGIN:VTODO\r\nUID:tache@exemple.org\r\nSUMMARY:Pain\r\nEND:VTODO\r\n";
// The fold inside (a line break, then a space) is part of the sample: a reader that kept the
// unfolded line "A:1long" would fail the comparison of the blocks.
const QByteArray Other = "BEGIN:X-AUTRE\r\nA:1\r\n long\r\nEND:X-AUTRE\r\n";
// A file's own VTIMEZONE of Paris, with the rules of Paris: the zone of Qt's it stands for is
// Europe/Paris, whose VTIMEZONE the writer writes itself.
const QByteArray ParisZone = "BEGIN:VTIMEZONE\r\nTZID:Europe/Paris\r\nBEGIN:DAYLIGHT\r\nDTSTART:19810329T020000\r\n"
                             "RRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=3\r\nTZOFFSETFROM:+0100\r\nTZOFFSETTO:+0200\r\n"
                             "END:DAYLIGHT\r\nBEGIN:STANDARD\r\nDTSTART:19961027T030000\r\n"
                             "RRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=10\r\nTZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\n"
                             "END:STANDARD\r\nEND:VTIMEZONE\r\n";

// Wraps components in the envelope of another program. The components must end with a line break,
// or END:VCALENDAR would be glued to their last line. X-WR-CALNAME is the one line of the envelope
// expected to be kept.
QByteArray Calendar(const QByteArray& components)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Autre//Agenda//FR\r\nX-WR-CALNAME:Famille\r\n" + components +
           "END:VCALENDAR\r\n";
}

TEST(ICalendarKept, WhatIsNotReadIsKeptAsItWas)
{
    const TAgendaContent content = ReadICalendarContent(Calendar(Readable + Unreadable + Task + Other), Paris);
    ASSERT_EQ(content.Appointments.size(), 1);
    EXPECT_EQ(content.Appointments[0].Caption, QStringLiteral("Lisible"));
    // value() gives an empty entry when the key is unknown, so a reader and a test that disagree
    // on the key show up here as an empty source, not as a crash.
    EXPECT_EQ(content.Texts.value(AppointmentKey(content.Appointments[0])).Source, Readable);
    // One list holds the unread event and the components that are no events, each whole from BEGIN
    // to END and in the order of the file.
    EXPECT_EQ(content.Kept.Blocks, (QList<QByteArray>{Unreadable, Task, Other}));
    // Three blocks but one reason: a reason is given for an event that could not be read, not for
    // a task or an unknown component, which are kept without complaint.
    EXPECT_EQ(content.Kept.UnreadReasons, QStringList{"date de début illisible"});
    // VERSION and PRODID are absent from the list because the writer puts its own at the head;
    // kept as well, they would appear twice.
    EXPECT_EQ(content.Kept.CalendarLines, QList<QByteArray>{"X-WR-CALNAME:Famille\r\n"});
}

TEST(ICalendarKept, EachEventNotReadHasItsReason)
{
    // Left open on purpose: the cases that use it add what follows, or nothing for the
    // unterminated one, which then runs into END:VCALENDAR.
    const QByteArray start = "BEGIN:VEVENT\r\nUID:a\r\nDTSTART:20240101T090000Z\r\n";
    // A single occurrence moved from 09:00Z to 10:00Z, without the series it belongs to. Alone it
    // is read as an appointment; given twice, the UID and RECURRENCE-ID are the same, so one is
    // read and the other is kept.
    const QByteArray override = "BEGIN:VEVENT\r\nUID:s\r\nDTSTART:20240102T100000Z\r\nRECURRENCE-ID:20240102T090000Z\r\nEND:VEVENT\r\n";
    // Each case gives the events, how many appointments come of them and the one reason expected.
    // The start 20241314 has the right shape but a month 13. In the last case 23:00 on 31 December
    // 9999 at -0500 is 04:00 UTC on 1 January 10000.
    const struct {
        const char* what;
        QByteArray events;
        int read;
        const char* reason;
    } cases[] = {
        {"no start", "BEGIN:VEVENT\r\nUID:a\r\nSUMMARY:x\r\nEND:VEVENT\r\n", 0, "date de début illisible"},
        {"a start of no date", "BEGIN:VEVENT\r\nUID:a\r\nDTSTART:20241314T090000\r\nEND:VEVENT\r\n", 0, "date de début illisible"},
        {"unterminated", start, 0, "composant mal formé"},
        {"libical cannot parse it", start + "BEGIN:VALARM\r\nEND:VEVENT\r\n", 0, "composant mal formé"},
        {"nested too deeply",
         start + QByteArray("BEGIN:VALARM\r\n").repeated(20) + QByteArray("END:VALARM\r\n").repeated(20) + "END:VEVENT\r\n", 0,
         "composant mal formé"},
        {"the same occurrence overridden twice", override + override, 1, "occurrence en double"},
        // 23:00 five hours behind UTC is in the year 10000 in UTC and in Paris: no file holds it.
        {"an instant past the year 9999",
         "BEGIN:VTIMEZONE\r\nTZID:Zone du fichier\r\nBEGIN:STANDARD\r\nDTSTART:19700101T000000\r\n"
         "TZOFFSETFROM:-0500\r\nTZOFFSETTO:-0500\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n"
         "BEGIN:VEVENT\r\nUID:a\r\nDTSTART;TZID=Zone du fichier:99991231T230000\r\nEND:VEVENT\r\n",
         0, "date hors des années 1 à 9999"},
    };
    for (const auto& c : cases) {
        const TAgendaContent content = ReadICalendarContent(Calendar(c.events), Paris);
        EXPECT_EQ(content.Appointments.size(), c.read) << c.what;
        EXPECT_EQ(content.Kept.UnreadReasons, QStringList{QString::fromUtf8(c.reason)}) << c.what;
        // One block even in the case that brings a VTIMEZONE: the zone is not counted among the
        // blocks. The assertion also guards the index below, and a failure ends the test with the
        // remaining cases unrun.
        ASSERT_EQ(content.Kept.Blocks.size(), 1) << c.what;
        // Asks that the block be an unaltered slice of the input, without fixing where it ends,
        // which matters for the unterminated event.
        EXPECT_TRUE(Calendar(c.events).contains(content.Kept.Blocks[0])) << c.what;
    }
}

// A text damaged or hostile, but a calendar: read as far as it goes, the rest kept.
TEST(ICalendarKept, DamagedCalendarsAreKept)
{
    // 100000 components, one inside the other and all closed. A reader that called itself once per
    // level could run out of stack here.
    const QByteArray deep = "BEGIN:VCALENDAR\r\n" + QByteArray("BEGIN:X\r\n").repeated(100000) +
                            QByteArray("END:X\r\n").repeated(100000) + "END:VCALENDAR\r\n";
    // Unfolded, "BEG", a line break, a space and "IN:X" make BEGIN:X, so this opens 100000
    // components and closes none. Looking for BEGIN at the start of raw lines would miss them all.
    const QByteArray folded =
        "BEGIN:VCALENDAR\r\n" + QByteArray("BEG\r\n IN:X\r\n").repeated(100000) + "END:VCALENDAR\r\n";
    // Whole texts instead of calls to Calendar(), because the first case lacks even END:VCALENDAR.
    // The nested cases expect no reason: their outermost component is not an event, so nothing
    // counts as an event unread.
    const struct {
        const char* what;
        QByteArray text;
        QStringList reasons;
    } cases[] = {
        {"an unterminated event", "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\n", {"composant mal formé"}},
        {"deep nesting", deep, {}},
        {"deep nesting of folded lines", folded, {}},
    };
    for (const auto& c : cases) {
        const TAgendaContent content = ReadICalendarContent(c.text, Paris);
        EXPECT_TRUE(content.Appointments.isEmpty()) << c.what;
        EXPECT_EQ(content.Kept.UnreadReasons, c.reasons) << c.what;
        // The outermost component is kept as a single block with all its levels inside, not as one
        // block per level.
        ASSERT_EQ(content.Kept.Blocks.size(), 1) << c.what;
        EXPECT_TRUE(c.text.contains(content.Kept.Blocks[0])) << c.what;
    }
}

TEST(ICalendarKept, WrittenBackTheKeptPartsComeAfterTheAppointments)
{
    // The readable event stands third in the input and must come out first; the task, the
    // unreadable event and the other component follow in the order they had among themselves.
    const QByteArray text = WriteICalendarContent(ReadICalendarContent(Calendar(Task + Unreadable + Readable + Other), Paris)).Text;
    // The whole text is compared, so an extra line anywhere fails. PRODID is now the writer's, the
    // calendar's own line follows the head, and no VTIMEZONE appears since the appointment's time
    // is in UTC.
    EXPECT_EQ(text, "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Velmo//Agenda//FR\r\nCALSCALE:GREGORIAN\r\n"
                    "X-WR-CALNAME:Famille\r\n" +
                        Readable + Task + Unreadable + Other + "END:VCALENDAR\r\n");
}

TEST(ICalendarKept, AnEventWithoutTextIsWrittenAnewAndTheRestStays)
{
    TAgendaContent content = ReadICalendarContent(Calendar(Readable + Unreadable), Paris);
    // Without an entry here the writer has neither source nor carried lines for the appointment
    // and must compose the event from its fields. The unread event lives in Kept and is untouched
    // by this.
    content.Texts.clear();
    const TICalendarText written = WriteICalendarContent(content);
    EXPECT_FALSE(written.Text.contains(Readable));
    EXPECT_TRUE(written.Text.contains("\r\nSUMMARY:Lisible\r\n"));
    EXPECT_TRUE(written.Text.contains(Unreadable));
    // The text written is the appointment's source from now on.
    const QByteArray source = written.Sources.value(AppointmentKey(content.Appointments[0]));
    EXPECT_TRUE(source.startsWith("BEGIN:VEVENT\r\n") && source.endsWith("END:VEVENT\r\n"));
    EXPECT_TRUE(written.Text.contains(source));
    const TAgendaContent reread = ReadICalendarContent(written.Text, Paris);
    // The source the writer reports is the very text a new reading would cut out, so a caller can
    // store it after saving without reading the file again.
    EXPECT_EQ(reread.Texts.value(AppointmentKey(content.Appointments[0])).Source, source);
}

TEST(ICalendarKept, LinesLibicalCannotReadGoOnInTheNewText)
{
    // Three sorts of line: a known property with a bad value, a name that is neither standard nor
    // an X- one, and a folded line with a parameter.
    const QByteArray event = "BEGIN:VEVENT\r\nUID:a\r\nDTSTART:20240101T090000Z\r\nDTEND:garbage\r\nFOO:bar\r\n"
                             "X-FOLDED;X-P=1:un\r\n deux\r\nSUMMARY:Avant\r\nEND:VEVENT\r\n";
    TAgendaContent content = ReadICalendarContent(Calendar(event), Paris);
    ASSERT_EQ(content.Appointments.size(), 1);
    // A reference into the map, still good after the caption changes below, since the key does not
    // depend on the caption.
    TAppointmentText& text = content.Texts[AppointmentKey(content.Appointments[0])];
    // Carried as raw bytes in file order, each with its line break and the folded one with its
    // fold.
    EXPECT_EQ(text.CarriedLines, (QList<QByteArray>{"DTEND:garbage\r\n", "FOO:bar\r\n", "X-FOLDED;X-P=1:un\r\n deux\r\n"}));

    content.Appointments[0].Caption = QStringLiteral("Après");
    // An empty source is what makes the writer compose the event anew. The carried lines of the
    // same entry stay, and are added to the new text.
    text.Source.clear();
    const QByteArray written = WriteICalendarContent(content).Text;
    // The carried lines stand together at the end of the event, in their old order, right before
    // END:VEVENT.
    EXPECT_TRUE(written.contains("\r\nFOO:bar\r\nX-FOLDED;X-P=1:un\r\n deux\r\nEND:VEVENT\r\n")) << written.toStdString();
    // An event may have one DTEND at most, so a carried line gives way when the writer writes that
    // property itself.
    EXPECT_FALSE(written.contains("garbage")) << "the writer writes its own DTEND";
    EXPECT_TRUE(written.contains("SUMMARY:Après"));
}

// An event of another program, with what the appointment has no field for.
const QByteArray Meeting = "BEGIN:VEVENT\r\nUID:reunion@exemple.org\r\nDTSTAMP:20240101T080000Z\r\n"
                           "DTSTART:20240105T090000Z\r\nDTEND:20240105T100000Z\r\n"
                           "SUMMARY;LANGUAGE=fr:Réunion\r\nLOCATION;ALTREP=\"http://exemple.org/salle\":Salle 2\r\n"
                           "ORGANIZER;CN=Anne:mailto:anne@exemple.org\r\n"
                           "ATTENDEE;CN=Paul Martin;PARTSTAT=ACCEPTED;ROLE=REQ-PARTICIPANT:mailto:paul@\r\n"
                           " exemple.org\r\n"
                           "CATEGORIES:Travail,Projet\r\nURL:http://exemple.org/r\r\nSTATUS:CONFIRMED\r\nCLASS:PRIVATE\r\n"
                           "ATTACH;FMTTYPE=text/plain:http://exemple.org/ordre.txt\r\nCREATED:20231201T080000Z\r\n"
                           "X-AUTRE-PROGRAMME;X-P=1:valeur\r\n"
                           "BEGIN:X-NOTE-INTERNE\r\nA:1\r\nEND:X-NOTE-INTERNE\r\n"
                           "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:-PT15M\r\nDESCRIPTION:r\r\nEND:VALARM\r\n"
                           "END:VEVENT\r\n";

// The calendar of its first event read, changed by the user (`change`) and written anew.
QByteArray WrittenAnew(const QByteArray& events, const std::function<void(TAppointment&)>& change)
{
    // The events must yield at least one appointment, as the first is taken without a check. Its
    // source is cleared before the change is applied, because the key is computed from the
    // appointment and a change could alter it.
    TAgendaContent content = ReadICalendarContent(Calendar(events), Paris);
    TAppointment& item = content.Appointments[0];
    content.Texts[AppointmentKey(item)].Source.clear();
    change(item);
    return WriteICalendarContent(content).Text;
}

TEST(ICalendarKept, AnEventChangedKeepsWhatItsFieldsDoNotHold)
{
    TAgendaContent content = ReadICalendarContent(Calendar(Meeting), Paris);
    ASSERT_EQ(content.Appointments.size(), 1);
    TAppointmentText& text = content.Texts[AppointmentKey(content.Appointments[0])];
    text.Source.clear(); // the user moved it by an hour
    // Start and end move together, from 09:00Z-10:00Z to 10:00Z-11:00Z. The caption and the place
    // stay the same, so their lines should keep their parameters.
    content.Appointments[0].Start = content.Appointments[0].Start.addSecs(3600);
    content.Appointments[0].End = content.Appointments[0].End.addSecs(3600);
    const QByteArray written = WriteICalendarContent(content).Text;
    // Covers lines with and without parameters, a folded one, and a component nested in the event.
    // SUMMARY and LOCATION are here for their parameters: their text comes from the fields, which
    // still match the file.
    for (const char* line : {"SUMMARY;LANGUAGE=fr:Réunion\r\n", "LOCATION;ALTREP=\"http://exemple.org/salle\":Salle 2\r\n",
                             "ORGANIZER;CN=Anne:mailto:anne@exemple.org\r\n",
                             "ATTENDEE;CN=Paul Martin;PARTSTAT=ACCEPTED;ROLE=REQ-PARTICIPANT:mailto:paul@\r\n exemple.org\r\n",
                             "CATEGORIES:Travail,Projet\r\n", "URL:http://exemple.org/r\r\n", "STATUS:CONFIRMED\r\n",
                             "CLASS:PRIVATE\r\n", "ATTACH;FMTTYPE=text/plain:http://exemple.org/ordre.txt\r\n",
                             "CREATED:20231201T080000Z\r\n", "X-AUTRE-PROGRAMME;X-P=1:valeur\r\n",
                             "BEGIN:X-NOTE-INTERNE\r\nA:1\r\nEND:X-NOTE-INTERNE\r\n"})
        EXPECT_TRUE(written.contains(line)) << line << "\n" << written.toStdString();
    // What the fields hold is written once, from the fields.
    EXPECT_EQ(written.count("\r\nSUMMARY"), 1);
    // The line break in front restricts the count to starts of lines. Two would mean that the
    // file's line was carried beside the one made from the field.
    EXPECT_EQ(written.count("\r\nLOCATION"), 1);
    EXPECT_EQ(written.count("\r\nDTSTAMP"), 1);
    // The old start is a usable sign of a leftover, the old end is not: 10:00Z is now the new
    // start.
    EXPECT_FALSE(written.contains("20240105T090000Z")) << "the start is the one the user gave";
    // Written again, nothing more is carried: the text is stable.
    const TAgendaContent reread = ReadICalendarContent(written, Paris);
    ASSERT_EQ(reread.Appointments.size(), 1);
    EXPECT_EQ(reread.Appointments[0].Caption, QStringLiteral("Réunion"));
    EXPECT_EQ(reread.Appointments[0].Location, QStringLiteral("Salle 2"));
    // If reading the new text found more to carry than before, the event would grow at each change
    // and save.
    EXPECT_EQ(reread.Texts.value(AppointmentKey(reread.Appointments[0])).CarriedLines, text.CarriedLines);
}

TEST(ICalendarKept, ATextChangedLosesTheParametersOfItsOldValue)
{
    // LANGUAGE and ALTREP describe the old caption and the old place. A new caption drops its
    // parameter, an emptied place drops the whole line, and ORGANIZER, which neither change
    // touches, remains.
    const QByteArray written = WrittenAnew(Meeting, [](TAppointment& item) {
        item.Caption = QStringLiteral("Point d'équipe");
        item.Location.clear();
    });
    EXPECT_TRUE(written.contains("\r\nSUMMARY:Point d'équipe\r\n")) << written.toStdString();
    EXPECT_FALSE(written.contains("LANGUAGE=fr"));
    EXPECT_FALSE(written.contains("\r\nLOCATION"));
    EXPECT_TRUE(written.contains("ORGANIZER;CN=Anne"));
}

TEST(ICalendarKept, ALengthStaysALengthWhileItIsTheSame)
{
    const QByteArray event = "BEGIN:VEVENT\r\nUID:d\r\nDTSTART;TZID=Europe/Paris:20240105T090000\r\n"
                             "DURATION:PT1H30M\r\nSUMMARY:Cours\r\nEND:VEVENT\r\n";
    // The caption changes in both runs, so the length is the only difference between them. The
    // event starts at 09:00 and PT1H30M is 90 minutes: 90 leaves the end at 10:30, as in the file,
    // and 120 moves it to 11:00.
    const auto written = [&](int endMinutes) {
        return WrittenAnew(event, [&](TAppointment& item) {
            item.Caption = QStringLiteral("Cours changé");
            item.End = item.Start.addSecs(endMinutes * 60);
        });
    };
    const QByteArray same = written(90);
    EXPECT_TRUE(same.contains("\r\nDURATION:PT1H30M\r\n")) << same.toStdString();
    EXPECT_FALSE(same.contains("DTEND"));
    const QByteArray longer = written(120);
    // The new end is written in the zone of the start. DURATION has to go at the same time, since
    // iCalendar forbids an event to have both.
    EXPECT_TRUE(longer.contains("\r\nDTEND;TZID=Europe/Paris:20240105T110000\r\n")) << longer.toStdString();
    EXPECT_FALSE(longer.contains("DURATION"));
}

TEST(ICalendarKept, AnotherProgramsColourStaysWhileItsChoiceStays)
{
    const QByteArray event = "BEGIN:VEVENT\r\nUID:c\r\nDTSTART:20240105T090000Z\r\nDTEND:20240105T100000Z\r\n"
                             "SUMMARY:Cours\r\nCOLOR:red\r\nEND:VEVENT\r\n";
    const auto written = [&](bool otherChoice) {
        return WrittenAnew(event, [&](TAppointment& item) {
            item.Caption = QStringLiteral("Cours changé");
            // Takes the second label, or the third when the colour read is already that of the
            // second, so that the choice really changes. This needs at least three labels, with
            // different colours for these two.
            if (otherChoice)
                item.LabelColor = item.LabelColor == AlarmLabels()[1].Color ? AlarmLabels()[2].Color : AlarmLabels()[1].Color;
        });
    };
    const QByteArray same = written(false);
    EXPECT_TRUE(same.contains("\r\nCOLOR:red\r\n")) << same.toStdString();
    // The file's colour stands in place of the writer's own, not next to it.
    EXPECT_EQ(same.count("\r\nCOLOR:"), 1);
    const QByteArray other = written(true);
    EXPECT_FALSE(other.contains("COLOR:red")) << other.toStdString();
    EXPECT_EQ(other.count("\r\nCOLOR:"), 1);
}

TEST(ICalendarKept, APropertyTooLargeToReadIsCarriedWholeAndNamed)
{
    // 8 << 20 is 8388608 letters on one unfolded line, with the name of the property on top.
    const QByteArray notes = "DESCRIPTION:" + QByteArray(8 << 20, 'a') + "\r\n";
    // One parameter more than the limit, so this line is held for the number of its parameters
    // while the one above is held for its size.
    const QByteArray attendee = "ATTENDEE" + QByteArray(";ROLE=CHAIR").repeated(MaxPropertyParameters + 1) + ":mailto:a@b\r\n";
    const QByteArray event = "BEGIN:VEVENT\r\nUID:a\r\nDTSTART:20240101T090000Z\r\nSUMMARY:Notes sans fin\r\n" + notes +
                             attendee + "END:VEVENT\r\n";
    TAgendaContent content = ReadICalendarContent(Calendar(event), Paris);
    ASSERT_EQ(content.Appointments.size(), 1);
    EXPECT_EQ(content.Appointments[0].Caption, "Notes sans fin");
    // The notes stay empty instead of being cut short; the entry in HeldProperties is what tells
    // that there is more in the file.
    EXPECT_TRUE(content.Appointments[0].Message.isEmpty());
    ASSERT_EQ(content.Kept.HeldProperties.size(), 2);
    EXPECT_EQ(content.Kept.HeldProperties[0].Name, "DESCRIPTION");
    EXPECT_EQ(content.Kept.HeldProperties[1].Name, "ATTENDEE");
    // The caption of the event goes with each held property, so that a message can say which
    // appointment is concerned.
    EXPECT_EQ(content.Kept.HeldProperties[1].Caption, "Notes sans fin");

    // Unchanged, the event is written back as it was; changed, with both lines whole.
    EXPECT_TRUE(WriteICalendarContent(content).Text.contains(event));
    content.Appointments[0].Caption = QStringLiteral("Changé");
    content.Texts[AppointmentKey(content.Appointments[0])].Source.clear();
    const QByteArray written = WriteICalendarContent(content).Text;
    // Found as one unbroken run after a line break: the long line was neither folded nor shortened
    // when the rest of the event was composed anew.
    EXPECT_TRUE(written.contains("\r\n" + notes));
    EXPECT_TRUE(written.contains("\r\n" + attendee));
    EXPECT_TRUE(written.contains("SUMMARY:Changé\r\n"));
}

TEST(ICalendarKept, TheZonesOfTheEventsKeptStayOnceEach)
{
    // A zone name unknown to Qt, three hours ahead of UTC all year. The event that uses it can be
    // understood only through this definition.
    const QByteArray ownZone = "BEGIN:VTIMEZONE\r\nTZID:Zone du fichier\r\nBEGIN:STANDARD\r\nDTSTART:19700101T000000\r\n"
                               "TZOFFSETFROM:+0300\r\nTZOFFSETTO:+0300\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n";
    const QByteArray& paris = ParisZone;
    const QByteArray kept = "BEGIN:VEVENT\r\nUID:k\r\nDTSTART;TZID=Zone du fichier:20260110T120000\r\nEND:VEVENT\r\n";
    const QByteArray changed = "BEGIN:VEVENT\r\nUID:c\r\nDTSTART;TZID=Europe/Paris:20260110T120000\r\nEND:VEVENT\r\n";
    // The file's own zone is given twice, to see the copies become one. The event to be kept comes
    // first, hence index 0 below.
    TAgendaContent content = ReadICalendarContent(Calendar(ownZone + paris + ownZone + kept + changed), Paris);
    ASSERT_EQ(content.Appointments.size(), 2);
    const QDateTime keptStart = content.Appointments[0].Start;
    // 12:00 at +0300 is 09:00 UTC. QDateTime compares instants, so the zone the start is held in
    // does not matter here.
    EXPECT_EQ(keptStart, QDateTime(QDate(2026, 1, 10), QTime(9, 0), QTimeZone::utc()));
    // The key of an event that is no moved occurrence: its UID, then a tab with nothing after it.
    // A wrong key would silently add an empty entry and leave the event's source in place.
    content.Texts[QStringLiteral("c\t")].Source.clear();

    const QByteArray written = WriteICalendarContent(content).Text;
    // With a colon the name matches the line of a VTIMEZONE alone; the event writes TZID= with an
    // equals sign.
    EXPECT_EQ(written.count("TZID:Zone du fichier\r\n"), 1);
    EXPECT_EQ(written.count("TZID:Europe/Paris\r\n"), 1);
    EXPECT_FALSE(written.contains(paris)) << "the writer's own zone replaces the file's";
    EXPECT_TRUE(written.contains(kept));
    const QList<TAppointment> reread = ReadICalendar(written, Paris);
    ASSERT_EQ(reread.size(), 2);
    // The event went back unchanged, still naming the zone, so its start comes out the same only
    // if the zone's definition was written too.
    EXPECT_EQ(reread[0].Start, keptStart);
}

// A task kept as it was may name a zone at a time long before the appointments: the writer's own
// VTIMEZONE, which replaces the file's, is then written whole, not cut to the appointments' years.
TEST(ICalendarKept, AZoneTheKeptPartsNameIsWrittenWhole)
{
    const QByteArray& paris = ParisZone;
    // Due in 2010, sixteen years before the one appointment. The task is not read into fields, so
    // its bytes are all that names the earlier time.
    const QByteArray task = "BEGIN:VTODO\r\nUID:t\r\nDUE;TZID=Europe/Paris:20100110T120000\r\nEND:VTODO\r\n";
    const QByteArray changed = "BEGIN:VEVENT\r\nUID:c\r\nDTSTART;TZID=Europe/Paris:20260110T120000\r\nEND:VEVENT\r\n";
    TAgendaContent content = ReadICalendarContent(Calendar(paris + task + changed), Paris);
    content.Texts[QStringLiteral("c\t")].Source.clear();
    const QByteArray written = WriteICalendarContent(content).Text;
    const qsizetype zone = written.indexOf("TZID:Europe/Paris\r\n");
    // Cut down to the VTIMEZONE, or the start of the event could be taken for that of an
    // observance.
    const QByteArray observances = written.mid(zone, written.indexOf("END:VTIMEZONE", zone) - zone);
    // The summer time of 2010 is among them: the zone reaches back before the appointment's year.
    EXPECT_TRUE(observances.contains("DTSTART:19") || observances.contains("DTSTART:200")) << observances.constData();
    EXPECT_TRUE(written.contains(task));
}

TEST(ICalendarKept, TheRevisionComesBack)
{
    TAppointment item;
    item.Uid = QStringLiteral("r@velmo");
    item.Start = QDateTime(QDate(2026, 12, 14), QTime(10, 0), Paris);
    item.End = item.Start.addSecs(3600);
    const QByteArray first = WriteICalendar({item});
    EXPECT_FALSE(first.contains("SEQUENCE")) << "none at 0";
    EXPECT_FALSE(first.contains("LAST-MODIFIED"));

    item.Sequence = 3;
    item.LastModified = QDateTime(QDate(2026, 12, 1), QTime(8, 30, 15), QTimeZone::utc());
    const QByteArray revised = WriteICalendar({item});
    EXPECT_TRUE(revised.contains("\r\nSEQUENCE:3\r\n"));
    EXPECT_TRUE(revised.contains("\r\nLAST-MODIFIED:20261201T083015Z\r\n"));
    const QList<TAppointment> read = ReadICalendar(revised, Paris);
    ASSERT_EQ(read.size(), 1);
    // Compares the whole appointment, so a field altered on the way through the text fails here
    // even if no line above looks for it.
    EXPECT_EQ(read[0], item);
    // Equality of QDateTime holds for the same instant in another zone; the Z in the text shows
    // that the time is also held in UTC.
    EXPECT_EQ(read[0].LastModified.toString(Qt::ISODate), QStringLiteral("2026-12-01T08:30:15Z"));
}

// Rules of every frequency with the parts the fields cannot express, and instants at both ends of
// the years a file holds, in UTC, with a TZID and as dates: read, then written from the model alone,
// the text is the file's but for DTSTAMP (and the VTIMEZONE the writer adds).
TEST(ICalendarKept, RulesAndInstantsOfEveryKindComeBackWrittenAnew)
{
    const QByteArray file = testing::KeptRulesFile();
    const QList<TAppointment> read = ReadICalendar(file, Paris);
    // The number of appointments in the shared sample file; it has to follow when events are added
    // there.
    ASSERT_EQ(read.size(), 16);
    // This writer is given the appointments alone, with no sources or carried lines, so whatever
    // comes back was held in their fields.
    const QByteArray written = WriteICalendar(read);
    EXPECT_EQ(testing::WithoutLines(written, {"DTSTAMP"}), testing::WithoutLines(file, {"DTSTAMP"}));
    EXPECT_EQ(ReadICalendar(written, Paris), read);
}

// An event without a UID, or with another one's, is named the same at each reading, so that two
// readings of one file name the same appointments; it has no source, to be written with its name.
TEST(ICalendarKept, EventsNamedHereAreNamedAlikeAtEachReading)
{
    const QByteArray nameless = "BEGIN:VEVENT\r\nDTSTART:20240101T090000Z\r\nSUMMARY:Sans nom\r\nEND:VEVENT\r\n";
    // The same UID as the readable event and no RECURRENCE-ID, so under its own name it would
    // share that event's key and their entries in Texts would collide.
    const QByteArray twin = "BEGIN:VEVENT\r\nUID:lisible@exemple.org\r\nDTSTART:20240102T090000Z\r\nEND:VEVENT\r\n";
    const QByteArray text = Calendar(Readable + nameless + twin);
    const TAgendaContent first = ReadICalendarContent(text, Paris);
    // A second, independent reading of the same bytes: a name drawn at random would differ between
    // the two.
    const TAgendaContent second = ReadICalendarContent(text, Paris);
    ASSERT_EQ(first.Appointments.size(), 3);
    QSet<QString> uids;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(first.Appointments[i].Uid, second.Appointments[i].Uid);
        uids.insert(first.Appointments[i].Uid);
    }
    // The set drops duplicates, so a size of 3 means that the twin got a name other than the one
    // it came with.
    EXPECT_EQ(uids.size(), 3);
    // The first event to bear the UID keeps it, and with it its source; the two named by the
    // reader have none.
    EXPECT_FALSE(first.Texts.value(AppointmentKey(first.Appointments[0])).Source.isEmpty());
    EXPECT_TRUE(first.Texts.value(AppointmentKey(first.Appointments[1])).Source.isEmpty());
    EXPECT_TRUE(first.Texts.value(AppointmentKey(first.Appointments[2])).Source.isEmpty());
}

} // namespace
} // namespace velmo
