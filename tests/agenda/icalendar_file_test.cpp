// The agenda's iCalendar text: every field back as written, time zones and their VTIMEZONEs, the
// alarm choices as other calendars see them, a file of the kind other programs write, and texts
// that are not calendars.
#include "agenda/alarm_labels.h"
#include "agenda/agenda_storage.h"
#include "agenda/icalendar_file.h"
#include "agenda/recurrence_builders.h"
#include "common/errors/error.h"
#include "common/file_bytes.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>
#include <libical/ical.h>

namespace velmo {
namespace {

const QTimeZone Paris("Europe/Paris");
const QTimeZone NewYork("America/New_York");

QDateTime At(int year, int month, int day, int hour, int minute, const QTimeZone& zone = Paris)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), zone);
}

QDateTime Midnight(int year, int month, int day)
{
    return At(year, month, day, 0, 0);
}

// A time with its zone: QDateTime's == compares instants only.
std::string TimeText(const QDateTime& time)
{
    return time.isValid() ? (time.toString(Qt::ISODate) + u' ' + QString::fromUtf8(time.timeZone().id())).toStdString()
                          : "-";
}

std::string Describe(const TAppointment& item)
{
    std::string text = (item.Uid + u'|' + item.Caption + u'|' + item.Location + u'|' + item.Message).toStdString();
    text += " | " + TimeText(item.Start) + " → " + TimeText(item.End) + (item.AllDay ? " all-day" : "");
    text += " | label " + (item.LabelColor ? QString::number(*item.LabelColor, 16).toStdString() : "none");
    text += " | state " + std::to_string(int(item.State));
    const TRecurrence& r = item.Recurrence;
    text += " | rule " + std::to_string(int(r.Kind)) + '/' + std::to_string(r.Interval) + " days";
    for (int day : r.WeekDays)
        text += ' ' + std::to_string(day);
    text += " end " + std::to_string(int(r.End)) + ' ' + std::to_string(r.Count) + ' ' +
            r.Until.toString(Qt::ISODate).toStdString() + " kept " + r.KeptLines.join(' ').toStdString();
    text += " | except";
    for (const QDateTime& exception : item.Exceptions)
        text += ' ' + TimeText(exception);
    text += " | of " + TimeText(item.RecurrenceId);
    for (const TReminder& reminder : item.Reminders)
        text += " | reminder " + std::to_string(int(reminder.Trigger)) + ' ' + std::to_string(reminder.OffsetSeconds) +
                ' ' + TimeText(reminder.Moment) + ' ' + reminder.Source.toStdString();
    return text;
}

void ExpectSame(const QList<TAppointment>& read, const QList<TAppointment>& written)
{
    ASSERT_EQ(read.size(), written.size());
    for (int i = 0; i < read.size(); ++i) {
        EXPECT_EQ(Describe(read[i]), Describe(written[i])) << "appointment " << i;
        EXPECT_EQ(read[i], written[i]) << "appointment " << i;
    }
}

TAppointment Appointment(const QString& uid, const QDateTime& start, int minutes)
{
    TAppointment item;
    item.Uid = uid;
    item.Caption = uid.section(u'@', 0, 0);
    item.Start = start;
    item.End = start.addSecs(60LL * minutes);
    return item;
}

TAppointment AllDay(const QString& uid, const QDate& first, int days)
{
    TAppointment item;
    item.Uid = uid;
    item.Caption = uid;
    item.AllDay = true;
    item.Start = QDateTime(first, QTime(0, 0), Paris);
    item.End = QDateTime(first.addDays(days), QTime(0, 0), Paris);
    return item;
}

std::optional<TRgb> Label(int index)
{
    return AlarmLabels()[index].Color;
}

QByteArray Calendar(const QByteArray& lines)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//Test//FR\r\n" + lines + "END:VCALENDAR\r\n";
}

QByteArray Event(const QByteArray& lines)
{
    return Calendar("BEGIN:VEVENT\r\nUID:u1\r\nDTSTART;TZID=Europe/Paris:20261214T100000\r\n" + lines +
                    "END:VEVENT\r\n");
}

TAppointment OnlyAppointment(const QByteArray& text)
{
    const QList<TAppointment> items = ReadICalendar(text, Paris);
    EXPECT_EQ(items.size(), 1);
    return items.value(0);
}

QByteArray WithoutLines(QByteArray text, const QByteArray& start)
{
    QList<QByteArray> lines = text.split('\n');
    lines.removeIf([&](const QByteArray& line) { return line.startsWith(start); });
    return lines.join('\n');
}

QList<TAppointment> EveryKind()
{
    TAppointment notes = Appointment("notes@velmo", At(2026, 12, 14, 10, 0), 90);
    notes.Caption = "Réunion, budget; 2027 \\ bilan";
    notes.Location = "Salle 4 – bât. B, 2ᵉ étage; accès par la cour";
    notes.Message = "Ligne 1\nLigne 2 ; avec \\n littéral, virgule\n"
                    "日本語のテキストは長い行で折り返される必要があります — Ελληνικά κείμενα";
    notes.LabelColor = Label(3);

    TAppointment holidays = AllDay("holidays@velmo", QDate(2026, 7, 6), 12);
    holidays.State = TAvailability::Free;

    TAppointment daily = Appointment("daily@velmo", At(2026, 3, 1, 7, 30), 30);
    daily.Recurrence = Counted(Every(TRecurrenceKind::Daily, 2), 10);

    TAppointment weekly = Appointment("weekly@velmo", At(2026, 3, 2, 17, 30), 60);
    weekly.Recurrence = Until(Every(TRecurrenceKind::Weekly, 1, {1, 3, 5}), QDate(2026, 6, 30));
    weekly.Exceptions = {At(2026, 3, 4, 17, 30), At(2026, 4, 3, 17, 30)};
    weekly.LabelColor = Label(2);
    TAppointment moved = Appointment("weekly@velmo", At(2026, 3, 9, 18, 30), 45);
    moved.Caption = "Déplacé";
    moved.RecurrenceId = At(2026, 3, 9, 17, 30);
    moved.LabelColor = Label(7);

    TAppointment fortnight = Appointment("fortnight@velmo", At(2026, 1, 6, 9, 0), 60);
    fortnight.Recurrence = Every(TRecurrenceKind::Weekly, 2);

    TAppointment quarterly = Appointment("quarterly@velmo", At(2026, 1, 31, 14, 0), 120);
    quarterly.Recurrence = Counted(Every(TRecurrenceKind::Monthly, 3), 4);

    TAppointment birthday = AllDay("birthday@velmo", QDate(2026, 4, 12), 1);
    birthday.Recurrence = Until(Every(TRecurrenceKind::Yearly, 1), QDate(2036, 4, 12));
    birthday.Exceptions = {Midnight(2028, 4, 12)};
    birthday.LabelColor = Label(10);
    TAppointment party = AllDay("birthday@velmo", QDate(2027, 4, 13), 2);
    party.RecurrenceId = Midnight(2027, 4, 12);

    TAppointment abroad = Appointment("abroad@velmo", At(2026, 11, 1, 8, 0, NewYork), 60);
    abroad.Recurrence = Every(TRecurrenceKind::Yearly, 2);
    abroad.Exceptions = {At(2028, 11, 1, 8, 0, NewYork)};

    return {notes, holidays, daily, weekly, moved, fortnight, quarterly, birthday, party, abroad};
}

TEST(ICalendarFile, EveryFieldComesBack)
{
    const QList<TAppointment> written = EveryKind();
    ExpectSame(ReadICalendar(WriteICalendar(written), Paris), written);
}

TEST(ICalendarFile, EachLabelAndEachStateComeBack)
{
    QList<TAppointment> written;
    for (int i = 0; i < AlarmLabels().size(); ++i) {
        TAppointment item = Appointment(QStringLiteral("label%1@velmo").arg(i), At(2026, 12, 14, 7, 0), 60);
        item.LabelColor = Label(i);
        item.State = TAvailability(i % 4);
        written.append(item);
        item.Uid += "-all-day";
        item.AllDay = true;
        item.Start = Midnight(2026, 12, 15);
        item.End = Midnight(2026, 12, 16);
        written.append(item);
    }
    TAppointment other = Appointment("other-colour@velmo", At(2026, 12, 14, 7, 0), 60);
    other.LabelColor = 0x102030;
    written.append(other);
    const QByteArray text = WriteICalendar(written);
    ExpectSame(ReadICalendar(text, Paris), written);

    // Without our own colour, the reminder gives the label back (no two alarms coincide at 07:00).
    QList<TAppointment> fromAlarms = ReadICalendar(WithoutLines(text, "X-VELMO-LABEL-COLOR"), Paris);
    ASSERT_EQ(fromAlarms.size(), written.size());
    EXPECT_EQ(fromAlarms.last().LabelColor, Label(1)); // it rings at the start
    for (int i = 0; i + 1 < written.size(); ++i)
        EXPECT_EQ(fromAlarms[i].LabelColor, written[i].LabelColor) << Describe(written[i]);
}

TEST(ICalendarFile, ExportedRemindersAsLibicalReadsThem)
{
    struct Case {
        int Label;
        bool AllDay;
        int TriggerSeconds; // from the start
    } cases[] = {
        {1, false, 0},         {2, false, -15 * 60},   {3, false, -30 * 60}, {4, false, -3600},
        {5, false, -2 * 3600}, {6, false, -4 * 3600},  {7, false, 3600},     {8, false, 5 * 3600},
        {9, false, 9 * 3600},  {10, false, 13 * 3600}, {7, true, 8 * 3600},  {1, true, 0},
    };
    QList<TAppointment> written;
    for (const Case& c : cases) {
        TAppointment item = c.AllDay ? AllDay("all-day", QDate(2026, 12, 14), 1)
                                     : Appointment("timed", At(2026, 12, 14, 7, 0), 60);
        item.Caption = QStringLiteral("Rappel %1").arg(c.Label);
        item.LabelColor = Label(c.Label);
        written.append(item);
    }
    TAppointment silent = Appointment("silent", At(2026, 12, 14, 7, 0), 60);
    written.append(silent);

    const QByteArray text = WriteICalendar(written);
    icalcomponent* calendar = icalparser_parse_string(text.constData());
    ASSERT_NE(calendar, nullptr);
    int i = 0;
    for (icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); event;
         event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT), ++i) {
        icalcomponent* alarm = icalcomponent_get_first_component(event, ICAL_VALARM_COMPONENT);
        if (i == int(std::size(cases))) {
            EXPECT_EQ(alarm, nullptr) << "Aucune alarme";
            continue;
        }
        ASSERT_NE(alarm, nullptr) << i;
        const Case& c = cases[i];
        icalproperty* trigger = icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY);
        ASSERT_NE(trigger, nullptr);
        EXPECT_EQ(icaldurationtype_as_int(icalproperty_get_trigger(trigger).duration), c.TriggerSeconds)
            << AlarmLabels()[c.Label].Caption.toStdString() << (c.AllDay ? " all-day" : "");
        EXPECT_EQ(icalproperty_get_action(icalcomponent_get_first_property(alarm, ICAL_ACTION_PROPERTY)),
                  ICAL_ACTION_DISPLAY);
        EXPECT_STREQ(icalcomponent_get_description(alarm), written[i].Caption.toUtf8().constData());
    }
    EXPECT_EQ(i, written.size());
    icalcomponent_free(calendar);
}

TEST(ICalendarFile, TextFormAndTimeZones)
{
    TAppointment winter = Appointment("winter@velmo", At(2026, 12, 14, 10, 0), 60);
    winter.State = TAvailability::Free;
    winter.LabelColor = Label(3);
    TAppointment summer = Appointment("summer@velmo", At(2027, 7, 15, 10, 0), 60);
    summer.Caption = QString(40, QChar(0x65E5)) + QString(40, u'é'); // long lines of several-byte characters
    const TAppointment abroad = Appointment("abroad@velmo", At(2027, 1, 5, 8, 0, NewYork), 60);
    const QByteArray text = WriteICalendar({winter, summer, abroad});

    EXPECT_TRUE(text.startsWith(
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Velmo//Agenda//FR\r\nCALSCALE:GREGORIAN\r\n"));
    for (const QByteArray& line : text.split('\n')) {
        EXPECT_TRUE(line.isEmpty() || line.endsWith('\r')) << line.toStdString();
        EXPECT_LE(line.size(), 76) << line.toStdString(); // 75 octets and the CR
    }
    for (const char* expected :
         {"\r\nDTSTART;TZID=Europe/Paris:20261214T100000\r\n", "\r\nDTEND;TZID=America/New_York:20270105T090000\r\n",
          "\r\nTZID:Europe/Paris\r\n", "\r\nTZID:America/New_York\r\n", "\r\nTRANSP:TRANSPARENT\r\n",
          "\r\nX-MICROSOFT-CDO-BUSYSTATUS:FREE\r\n", "\r\nTRANSP:OPAQUE\r\n", "\r\nX-MICROSOFT-CDO-BUSYSTATUS:BUSY\r\n",
          "\r\nX-VELMO-LABEL-COLOR:#A4DE64\r\n", "\r\nCOLOR:lightgreen\r\n"})
        EXPECT_TRUE(text.contains(expected)) << expected;
    EXPECT_EQ(text.count("BEGIN:VTIMEZONE"), 2);

    // The VTIMEZONE written gives other programs the offsets of winter and summer.
    icalcomponent* calendar = icalparser_parse_string(text.constData());
    ASSERT_NE(calendar, nullptr);
    icaltimezone* paris = icalcomponent_get_timezone(calendar, "Europe/Paris");
    ASSERT_NE(paris, nullptr);
    for (const auto& [local, utc] : {std::pair{"20261214T100000", "20261214T090000Z"},
                                     std::pair{"20270715T100000", "20270715T080000Z"}}) {
        icaltimetype time = icaltime_from_string(local);
        icaltimezone_convert_time(&time, paris, icaltimezone_get_utc_timezone());
        time.zone = icaltimezone_get_utc_timezone();
        EXPECT_STREQ(icaltime_as_ical_string(time), utc);
    }
    icalcomponent_free(calendar);
}

TEST(ICalendarFile, AZoneLibicalDoesNotKnowIsWrittenInUtc)
{
    const QTimeZone offset(2 * 3600);
    const TAppointment item = Appointment("offset@velmo", QDateTime(QDate(2026, 12, 14), QTime(10, 0), offset), 60);
    const QByteArray text = WriteICalendar({item});
    EXPECT_TRUE(text.contains("\r\nDTSTART:20261214T080000Z\r\n"));
    EXPECT_FALSE(text.contains("VTIMEZONE"));

    const TAppointment read = OnlyAppointment(text);
    EXPECT_EQ(read.Start, item.Start);
    EXPECT_EQ(read.Start.timeZone().id(), "UTC");
    EXPECT_EQ(read.End, item.End);
}

TEST(ICalendarFile, ReadsWhatOtherProgramsWrite)
{
    const QList<TAppointment> read =
        ReadICalendar(ReadFileBytes(QStringLiteral(VELMO_SOURCE_DIR "/tests/agenda/data/other_programs.ics")), Paris);

    TAppointment piano = Appointment("cours-de-piano-2026", At(2026, 1, 5, 17, 30), 60);
    piano.Caption = "Cours de piano";
    piano.Location = "Conservatoire, salle 3";
    piano.Message = "Apporter la partition\nEt le métronome; le cahier aussi. Penser à réserver la salle pour la "
                    "répétition générale du mois de juin.";
    piano.Recurrence = Kept(Until(Every(TRecurrenceKind::Weekly, 1, {1, 3}), QDate(2026, 6, 29)),
                            {"RRULE:FREQ=WEEKLY;UNTIL=20260629T153000Z;BYDAY=MO,WE"});
    piano.Exceptions = {At(2026, 2, 23, 17, 30)};
    piano.LabelColor = Label(2); // the reminder before the colour
    piano.Reminders = {
        {TTrigger::FromStart,
         -15 * 60,
         {},
         "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER;VALUE=DURATION:-PT15M\r\nDESCRIPTION:Rappel\r\nEND:VALARM\r\n"}};
    piano.LastModified = QDateTime(QDate(2026, 1, 1), QTime(12, 0), QTimeZone::utc());

    const QTimeZone berlin("Europe/Berlin");
    TAppointment budget = Appointment("reunion-budget@exemple.org", At(2026, 3, 10, 9, 0, berlin), 90);
    budget.Caption = "Réunion budget";
    budget.State = TAvailability::Tentative;

    TAppointment holidays = AllDay("vacances@exemple.org", QDate(2026, 7, 6), 12);
    holidays.Caption = "Vacances à la mer";
    holidays.State = TAvailability::Free;

    TAppointment birthday = AllDay("anniversaire@exemple.org", QDate(2026, 4, 12), 1);
    birthday.Caption = "Anniversaire de Léa";
    birthday.Recurrence = Every(TRecurrenceKind::Yearly, 1);
    birthday.LabelColor = Label(10);

    // 10:00 in a zone of the file's own, one hour behind UTC in winter and at UTC in summer: the
    // Azores' rules.
    TAppointment azores =
        Appointment("appel-acores@exemple.org", At(2026, 7, 15, 10, 0, QTimeZone("Atlantic/Azores")), 45);
    azores.Caption = "Appel aux Açores";
    azores.State = TAvailability::Tentative;

    TAppointment video = Appointment("visio@exemple.org", At(2026, 12, 14, 9, 0, QTimeZone::utc()), 60);
    video.Caption = "Visio";
    video.LabelColor = Label(4); // an alarm at 08:00 UTC, one hour before
    video.Reminders = {{TTrigger::At, 0, At(2026, 12, 14, 8, 0, QTimeZone::utc()),
                        "BEGIN:VALARM\r\nACTION:AUDIO\r\nTRIGGER;VALUE=DATE-TIME:20261214T080000Z\r\nEND:VALARM\r\n"}};

    ExpectSame(read, {piano, budget, holidays, birthday, azores, video});
}

TEST(ICalendarFile, AvailabilityOfOtherPrograms)
{
    const struct {
        const char* lines;
        TAvailability state;
    } cases[] = {
        {"", TAvailability::Busy},
        {"TRANSP:TRANSPARENT\r\n", TAvailability::Free},
        {"TRANSP:OPAQUE\r\n", TAvailability::Busy},
        {"STATUS:TENTATIVE\r\n", TAvailability::Tentative},
        {"TRANSP:OPAQUE\r\nSTATUS:TENTATIVE\r\n", TAvailability::Busy},
        {"X-MICROSOFT-CDO-BUSYSTATUS:OOF\r\nTRANSP:TRANSPARENT\r\n", TAvailability::OutOfOffice},
        {"X-MICROSOFT-CDO-BUSYSTATUS:FREE\r\nTRANSP:OPAQUE\r\n", TAvailability::Free},
        {"X-MICROSOFT-CDO-BUSYSTATUS:WORKINGELSEWHERE\r\nTRANSP:TRANSPARENT\r\n", TAvailability::Free},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OnlyAppointment(Event(c.lines)).State, c.state) << c.lines;
}

TEST(ICalendarFile, AlarmChoiceOfOtherPrograms)
{
    const auto alarm = [](const char* trigger) {
        return "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:x\r\n" + QByteArray(trigger) + "\r\nEND:VALARM\r\n";
    };
    const struct {
        QByteArray lines; // of an appointment from 10:00 to 11:00
        int label;
    } cases[] = {
        {"", 0},
        {alarm("TRIGGER:-PT15M"), 2},
        {alarm("TRIGGER:-PT20M"), 2},
        {alarm("TRIGGER:-PT2H"), 5}, // as near as "à 8 h": the earlier label
        {alarm("TRIGGER:-P1D"), 6},
        {alarm("TRIGGER;RELATED=END:-PT1H"), 1},
        {alarm("TRIGGER;VALUE=DATE-TIME:20261214T150000Z"), 9},
        {alarm("TRIGGER:PT2H"), 8},
        {alarm("TRIGGER:nonsense") + alarm("TRIGGER:-PT30M"), 3},
        {"COLOR:#C4A6F4\r\n", 8},
        {"COLOR:DodgerBlue\r\n", 2},
        {"COLOR:notacolour\r\n", 0},
        {"COLOR:red\r\n" + alarm("TRIGGER:-PT4H"), 6},
        {"X-VELMO-LABEL-COLOR:#FCB674\r\nCOLOR:red\r\n" + alarm("TRIGGER:-PT4H"), 5},
        {"X-VELMO-LABEL-COLOR:orange\r\n" + alarm("TRIGGER:-PT4H"), 6},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OnlyAppointment(Event("DTEND;TZID=Europe/Paris:20261214T110000\r\n" + c.lines)).LabelColor,
                  Label(c.label))
            << c.lines.toStdString();
}

TEST(ICalendarFile, TimesAndRulesOfOtherPrograms)
{
    const QTimeZone tokyo("Asia/Tokyo");
    const struct {
        QByteArray lines;
        QDateTime start;
        QDateTime end;
        TRecurrence rule;
    } cases[] = {
        // UTC times stay in UTC; floating times are the agenda's; a TZID that names no zone and no
        // VTIMEZONE too.
        {"DTSTART:20261214T090000Z\r\n", At(2026, 12, 14, 9, 0, QTimeZone::utc()),
         At(2026, 12, 14, 9, 0, QTimeZone::utc()), {}},
        {"DTSTART:20261214T090000\r\nDURATION:PT90M\r\n", At(2026, 12, 14, 9, 0), At(2026, 12, 14, 10, 30), {}},
        {"DTSTART;TZID=Nulle part:20261214T090000\r\n", At(2026, 12, 14, 9, 0), At(2026, 12, 14, 9, 0), {}},
        {"DTSTART;TZID=Asia/Tokyo:20261214T090000\r\nDTEND;TZID=Europe/Paris:20261214T020000\r\n",
         At(2026, 12, 14, 9, 0, tokyo), At(2026, 12, 14, 2, 0), {}},
        {"DTSTART;TZID=Tokyo Standard Time:20261214T090000\r\n", At(2026, 12, 14, 9, 0, tokyo),
         At(2026, 12, 14, 9, 0, tokyo), {}},
        // An end before the start is the start.
        {"DTSTART:20261214T090000\r\nDTEND:20261214T080000\r\n", At(2026, 12, 14, 9, 0), At(2026, 12, 14, 9, 0), {}},
        {"DTSTART;VALUE=DATE:20261214\r\nDURATION:P3D\r\n", Midnight(2026, 12, 14), Midnight(2026, 12, 17), {}},
        {"DTSTART:20261214T090000\r\nRRULE:FREQ=DAILY;BYDAY=MO,TU,WE,TH,FR;COUNT=20\r\n", At(2026, 12, 14, 9, 0),
         At(2026, 12, 14, 9, 0),
         Kept(Counted(Every(TRecurrenceKind::Weekly, 1, {1, 2, 3, 4, 5}), 20),
              {"RRULE:FREQ=DAILY;BYDAY=MO,TU,WE,TH,FR;COUNT=20"})},
        {"DTSTART:20261214T090000\r\nRRULE:FREQ=WEEKLY;INTERVAL=3;UNTIL=20270301\r\n", At(2026, 12, 14, 9, 0),
         At(2026, 12, 14, 9, 0),
         Kept(Until(Every(TRecurrenceKind::Weekly, 3), QDate(2027, 3, 1)),
              {"RRULE:FREQ=WEEKLY;INTERVAL=3;UNTIL=20270301"})},
        // UNTIL in UTC is a day of the start's zone: 23:30 UTC is already the next day in Paris.
        {"DTSTART;TZID=Europe/Paris:20261214T090000\r\nRRULE:FREQ=MONTHLY;UNTIL=20270314T233000Z\r\n",
         At(2026, 12, 14, 9, 0), At(2026, 12, 14, 9, 0),
         Kept(Until(Every(TRecurrenceKind::Monthly, 1), QDate(2027, 3, 15)),
              {"RRULE:FREQ=MONTHLY;UNTIL=20270314T233000Z"})},
        {"DTSTART:20261214T090000\r\nRRULE:FREQ=HOURLY;COUNT=5\r\n", At(2026, 12, 14, 9, 0), At(2026, 12, 14, 9, 0),
         Kept({}, {"RRULE:FREQ=HOURLY;COUNT=5"})},
    };
    for (const auto& c : cases) {
        const TAppointment item = OnlyAppointment(
            Calendar("BEGIN:VEVENT\r\nUID:u1\r\n" + c.lines + "END:VEVENT\r\n"));
        EXPECT_EQ(TimeText(item.Start), TimeText(c.start)) << c.lines.toStdString();
        EXPECT_EQ(TimeText(item.End), TimeText(c.end)) << c.lines.toStdString();
        EXPECT_EQ(item.Recurrence, c.rule) << c.lines.toStdString();
    }
}

TEST(ICalendarFile, DatesExcludedFromASeriesWithTimes)
{
    const TAppointment item = OnlyAppointment(
        Event("RRULE:FREQ=DAILY\r\nEXDATE;VALUE=DATE:20261216\r\nEXDATE:20261218T090000Z,20261219T090000Z\r\n"));
    EXPECT_EQ(item.Exceptions,
              (QList<QDateTime>{At(2026, 12, 16, 10, 0), At(2026, 12, 18, 10, 0), At(2026, 12, 19, 10, 0)}));
}

// Some programs name the days of a series of days by their midnight in the organiser's zone, in
// UTC or with a TZID: its end, the day it leaves out and the day changed alone are still those days.
TEST(ICalendarFile, DaysOfASeriesOfDaysNamedByTheirMidnight)
{
    const QByteArray london = "BEGIN:VTIMEZONE\r\nTZID:GMT Standard Time\r\nBEGIN:STANDARD\r\nDTSTART:16010101T020000\r\n"
                              "TZOFFSETFROM:+0100\r\nTZOFFSETTO:+0000\r\nRRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=10\r\n"
                              "END:STANDARD\r\nBEGIN:DAYLIGHT\r\nDTSTART:16010101T010000\r\nTZOFFSETFROM:+0000\r\n"
                              "TZOFFSETTO:+0100\r\nRRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=3\r\nEND:DAYLIGHT\r\nEND:VTIMEZONE\r\n";
    const QByteArray text =
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//Test//FR\r\n" + london +
        "BEGIN:VEVENT\r\nUID:poubelles\r\nDTSTART;VALUE=DATE:20240701\r\nDTEND;VALUE=DATE:20240702\r\n"
        "RRULE:FREQ=WEEKLY;UNTIL=20240728T230000Z;BYDAY=MO\r\nEXDATE;TZID=GMT Standard Time:20240715T000000\r\n"
        "SUMMARY:Poubelles\r\nEND:VEVENT\r\n"
        "BEGIN:VEVENT\r\nUID:poubelles\r\nRECURRENCE-ID;TZID=GMT Standard Time:20240708T000000\r\n"
        "DTSTART;VALUE=DATE:20240709\r\nDTEND;VALUE=DATE:20240710\r\nSUMMARY:Poubelles (mardi)\r\nEND:VEVENT\r\n"
        "END:VCALENDAR\r\n";
    TAgendaStorage storage(Paris);
    storage.Assign(ReadICalendarContent(text, Paris));
    QStringList days;
    for (const TOccurrence& occurrence : storage.Occurrences(Midnight(2024, 6, 1), Midnight(2024, 9, 1)))
        days << occurrence.Item.Start.date().toString(Qt::ISODate) + u' ' + occurrence.Item.Caption;
    EXPECT_EQ(days, (QStringList{"2024-07-01 Poubelles", "2024-07-09 Poubelles (mardi)", "2024-07-22 Poubelles",
                                 "2024-07-29 Poubelles"}));
}

TEST(ICalendarFile, TextThatIsNoCalendarIsRefused)
{
    for (const QByteArray& text : {QByteArray(), QByteArray(" \r\n\r\n"), QByteArray("garbage"),
                                   QByteArray("\x89PNG\r\n\x1a\n\0\0", 10),
                                   QByteArray("BEGIN:VEVENT\r\nDTSTART:20261214T090000Z\r\nEND:VEVENT\r\n")}) {
        try {
            ReadICalendar(text, Paris);
            ADD_FAILURE() << "accepted: " << text.left(40).toStdString();
        } catch (const EVelmoError& error) {
            EXPECT_EQ(error.Code(), TErrorCode::CalendarUnreadable);
            ASSERT_EQ(error.Values().size(), 1u);
            EXPECT_FALSE(error.Values()[0].empty());
        }
    }
}

TEST(ICalendarFile, HostileCalendarsReadWhatTheyCan)
{
    const QByteArray minutely =
        "BEGIN:VTIMEZONE\r\nTZID:Piège\r\nBEGIN:STANDARD\r\nDTSTART:19000101T000000\r\nRRULE:FREQ=MINUTELY\r\n"
        "TZOFFSETFROM:+0100\r\nTZOFFSETTO:+0200\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n";
    const struct {
        QByteArray text;
        int count;
    } cases[] = {
        {Calendar(""), 0},
        {Calendar("BEGIN:VEVENT\r\nUID:a\r\nSUMMARY:sans début\r\nEND:VEVENT\r\n"), 0},
        {Calendar("BEGIN:VEVENT\r\nUID:a\r\nDTSTART:20261314T090000\r\nEND:VEVENT\r\n"), 0},
        {Calendar("BEGIN:VEVENT\r\nUID:a\r\nDTSTART;VALUE=TEXT:demain\r\nEND:VEVENT\r\n"), 0},
        {Event("SUMMARY;VALUE=INTEGER:5\r\nRRULE;VALUE=TEXT:abc\r\nTRIGGER:x\r\nDTEND:garbage\r\n"), 1},
        {Event("RRULE:FREQ=WEEKLY;BYDAY=XX,99MO;INTERVAL=-4;COUNT=-2\r\nEXDATE:nonsense\r\n"), 1},
        {Event("BEGIN:VALARM\r\nTRIGGER;VALUE=DATE-TIME:00000000T000000Z\r\nEND:VALARM\r\n"), 1},
        {Calendar(minutely + "BEGIN:VEVENT\r\nUID:a\r\nDTSTART;TZID=Piège:20261214T090000\r\nEND:VEVENT\r\n"), 1},
        {Calendar("BEGIN:VEVENT\r\nDTSTART:20261214T090000Z\r\nRECURRENCE-ID:20261214T090000Z\r\nEND:VEVENT\r\n"), 1},
        {Calendar("BEGIN:VEVENT\r\nUID:a\r\nDTSTART:20261214T090000Z\r\nEND:VEVENT\r\n") +
             Calendar("BEGIN:VEVENT\r\nUID:b\r\nDTSTART:20261215T090000Z\r\nEND:VEVENT\r\n"),
         2},
    };
    for (const auto& c : cases) {
        const QList<TAppointment> items = ReadICalendar(c.text, Paris);
        EXPECT_EQ(items.size(), c.count) << c.text.toStdString();
        for (const TAppointment& item : items) {
            EXPECT_FALSE(item.Uid.isEmpty());
            EXPECT_TRUE(item.Start.isValid() && item.End >= item.Start);
            EXPECT_GE(item.Recurrence.Interval, 1);
        }
    }
}

} // namespace
} // namespace velmo
