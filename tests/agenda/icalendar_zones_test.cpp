// Times as the files write them: a series in UTC repeats on UTC's clock, a TZID is the zone of Qt's
// that the file's own VTIMEZONE stands for (whatever its name), a floating time stays on the user's
// clocks; each read from a file of tests/agenda/data, expanded, written back and read again.
#include "agenda/agenda_storage.h"
#include "agenda/icalendar_file.h"
#include "common/file_bytes.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

const QTimeZone Paris("Europe/Paris");
const QTimeZone Utc = QTimeZone::utc();
const QTimeZone Sydney("Australia/Sydney");
const QTimeZone NewYork("America/New_York");

QDateTime At(int month, int day, int hour, int minute, const QTimeZone& zone = Paris)
{
    return QDateTime(QDate(2026, month, day), QTime(hour, minute), zone);
}

// A time with its zone: QDateTime's == compares instants only.
std::string TimeText(const QDateTime& time)
{
    return (time.toString(Qt::ISODate) + u' ' + QString::fromUtf8(time.timeZone().id())).toStdString();
}

QByteArray DataFile(const char* name)
{
    return ReadFileBytes(QStringLiteral(VELMO_SOURCE_DIR "/tests/agenda/data/") + QString::fromUtf8(name));
}

TAppointment OnlyAppointment(const QByteArray& text, const QTimeZone& zone = Paris)
{
    const QList<TAppointment> items = ReadICalendar(text, zone);
    EXPECT_EQ(items.size(), 1);
    return items.value(0);
}

// The starts of the series' occurrences in 2026, as an agenda in Paris lists them.
QList<QDateTime> StartsIn2026(const TAppointment& series)
{
    TAgendaStorage storage(Paris);
    storage.Assign(QList<TAppointment>{series});
    QList<QDateTime> starts;
    for (const TOccurrence& occurrence :
         storage.Occurrences(At(1, 1, 0, 0), QDateTime(QDate(2027, 1, 1), QTime(0, 0), Paris)))
        starts.append(occurrence.Item.Start);
    return starts;
}

TEST(ICalendarZones, EachSeriesRepeatsOnTheClocksOfTheZoneItsFileGives)
{
    const struct {
        const char* File;
        const char* Zone; // the zone the series keeps
        QTimeZone Clocks; // on whose clocks each occurrence keeps the start's time and weekday
        bool Floating;
        int Count;                     // its occurrences in 2026, the deleted one left out
        QList<QDateTime> ShownInParis; // some of them, at the times an agenda in Paris shows them
        const char* WrittenStart;      // the DTSTART line written back
    } cases[] = {
        // 09:00 UTC is 10:00 in Paris in winter, 11:00 in summer, across both changes.
        {"utc_weekly_series.ics", "UTC", Utc, false, 39,
         {At(3, 23, 10, 0), At(3, 30, 11, 0), At(10, 19, 11, 0), At(10, 26, 10, 0)}, "DTSTART:20260302T090000Z"},
        // The stand-up at 09:30 in Sydney on Tuesdays: Monday 23:30 in Paris while both have their
        // winter's offsets, Tuesday 00:30 when both have their summer's, 01:30 in Paris' summer and
        // Sydney's winter.
        {"sydney_standup.ics", "Australia/Sydney", Sydney, false, 52,
         {At(1, 5, 23, 30), At(3, 31, 0, 30), At(7, 7, 1, 30), At(10, 20, 0, 30), At(10, 26, 23, 30)},
         "DTSTART;TZID=Australia/Sydney:20260106T093000"},
        // "Eastern", which Qt would take for UTC, with New York's rules in its VTIMEZONE: the main
        // zone of these rules.
        {"eastern_zone.ics", "America/New_York", NewYork, false, 52,
         {At(1, 7, 15, 0), At(3, 11, 14, 0), At(4, 1, 15, 0), At(10, 28, 14, 0), At(11, 4, 15, 0)},
         "DTSTART;TZID=America/New_York:20260107T090000"},
        {"mozilla_paris.ics", "Europe/Paris", Paris, false, 52, {At(1, 8, 18, 0), At(7, 9, 18, 0)},
         "DTSTART;TZID=Europe/Paris:20260108T180000"},
        {"floating_times.ics", "Europe/Paris", Paris, true, 50, {At(1, 9, 8, 15), At(7, 10, 8, 15)},
         "DTSTART:20260109T081500"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File);
        const TAppointment series = OnlyAppointment(DataFile(c.File));
        EXPECT_EQ(series.Start.timeZone().id(), c.Zone);
        EXPECT_EQ(series.End.timeZone(), series.Start.timeZone());
        EXPECT_EQ(series.Floating, c.Floating);

        const QList<QDateTime> starts = StartsIn2026(series);
        EXPECT_EQ(starts.size(), c.Count);
        const QDateTime first = series.Start.toTimeZone(c.Clocks);
        for (const QDateTime& start : starts) {
            EXPECT_EQ(start.toTimeZone(c.Clocks).time(), first.time()) << TimeText(start);
            EXPECT_EQ(start.toTimeZone(c.Clocks).date().dayOfWeek(), first.date().dayOfWeek()) << TimeText(start);
        }
        for (const QDateTime& shown : c.ShownInParis)
            EXPECT_TRUE(starts.contains(shown)) << TimeText(shown);

        const QByteArray written = WriteICalendar({series});
        EXPECT_TRUE(written.contains(QByteArray("\r\n") + c.WrittenStart + "\r\n")) << written.toStdString();
        const TAppointment reread = OnlyAppointment(written);
        EXPECT_EQ(reread, series);
        EXPECT_EQ(TimeText(reread.Start), TimeText(series.Start));
        EXPECT_EQ(TimeText(reread.End), TimeText(series.End));
        EXPECT_EQ(StartsIn2026(reread), starts);
    }
}

TEST(ICalendarZones, AFloatingTimeStaysOnTheClocksOfTheUsersZone)
{
    const QTimeZone tokyo("Asia/Tokyo");
    const TAppointment series = OnlyAppointment(DataFile("floating_times.ics"), tokyo);
    EXPECT_EQ(TimeText(series.Start), TimeText(At(1, 9, 8, 15, tokyo)));
    EXPECT_TRUE(series.Floating);
    EXPECT_EQ(series.Exceptions, QList<QDateTime>{At(4, 3, 8, 15, tokyo)});

    // Written without a zone, the exception too, and no VTIMEZONE.
    const QByteArray written = WriteICalendar({series});
    EXPECT_TRUE(written.contains("\r\nDTEND:20260109T091500\r\n"));
    EXPECT_TRUE(written.contains("\r\nEXDATE:20260403T081500\r\n"));
    EXPECT_FALSE(written.contains("TZID"));
    EXPECT_EQ(OnlyAppointment(written, Paris).Start, At(1, 9, 8, 15));
}

TEST(ICalendarZones, AZoneOfRulesNoZoneHasKeepsItsInstantsInUtc)
{
    // +03:30 in winter, +04:30 from the second Sunday of May to the second of September.
    const TAppointment item = OnlyAppointment(DataFile("invented_zone.ics"));
    EXPECT_EQ(TimeText(item.Start), TimeText(At(6, 10, 7, 30, Utc)));
    EXPECT_EQ(TimeText(item.End), TimeText(At(6, 10, 8, 30, Utc)));
    const QByteArray written = WriteICalendar({item});
    EXPECT_TRUE(written.contains("\r\nDTSTART:20260610T073000Z\r\n"));
    EXPECT_EQ(TimeText(OnlyAppointment(written).Start), TimeText(item.Start));
}

QByteArray Zone(const QByteArray& tzid, const QByteArray& observances)
{
    return "BEGIN:VTIMEZONE\r\nTZID:" + tzid + "\r\n" + observances + "END:VTIMEZONE\r\n";
}

QByteArray Observance(const char* kind, const char* start, const char* rule, const char* from, const char* to)
{
    QByteArray lines = QByteArray("BEGIN:") + kind + "\r\nDTSTART:" + start + "\r\n";
    if (*rule)
        lines += QByteArray("RRULE:FREQ=YEARLY;") + rule + "\r\n";
    return lines + "TZOFFSETFROM:" + from + "\r\nTZOFFSETTO:" + to + "\r\nEND:" + kind + "\r\n";
}

const QByteArray EuropeanRules = Observance("DAYLIGHT", "19810329T020000", "BYDAY=-1SU;BYMONTH=3", "+0100", "+0200") +
                                 Observance("STANDARD", "19961027T030000", "BYDAY=-1SU;BYMONTH=10", "+0200", "+0100");
const QByteArray SydneyRules = Observance("STANDARD", "20080406T030000", "BYDAY=1SU;BYMONTH=4", "+1100", "+1000") +
                               Observance("DAYLIGHT", "20081005T020000", "BYDAY=1SU;BYMONTH=10", "+1000", "+1100");
const QByteArray UsEasternRules = Observance("STANDARD", "20071104T020000", "BYDAY=1SU;BYMONTH=11", "-0400", "-0500") +
                                  Observance("DAYLIGHT", "20070311T020000", "BYDAY=2SU;BYMONTH=3", "-0500", "-0400");
const QByteArray AzoresRules = Observance("STANDARD", "19961027T010000", "BYDAY=-1SU;BYMONTH=10", "+0000", "-0100") +
                               Observance("DAYLIGHT", "19810329T000000", "BYDAY=-1SU;BYMONTH=3", "-0100", "+0000");

QByteArray Fixed(const char* offset)
{
    return Observance("STANDARD", "19700101T000000", "", offset, offset);
}

TEST(ICalendarZones, TheVTimezoneNamesItsZoneBeforeTheTzidDoes)
{
    const struct {
        QByteArray Tzid;
        QByteArray VTimezone; // the file's, or none
        const char* Zone;     // the zone of 10:00 on 15 July 2026
    } cases[] = {
        {"W. Europe Standard Time", EuropeanRules, "Europe/Berlin"}, // the Windows name's default zone
        {"Heure de Paris", "X-LIC-LOCATION:Europe/Paris\r\n" + EuropeanRules, "Europe/Paris"},
        {"(UTC+10:00) Canberra, Melbourne, Sydney", SydneyRules, "Australia/Sydney"}, // the last city first
        {"/softwarestudio.org/Olson_20011030_5/America/New_York", UsEasternRules, "America/New_York"},
        {"Heure des Açores (perso)", AzoresRules, "Atlantic/Azores"}, // the only zone of these rules
        {"Asia/Tokyo", Fixed("+0900"), "Asia/Tokyo"},
        {"Fuseau perso", Fixed("+0300"), "UTC+03"},
        // The file's rules win over the name when they are a zone's.
        {"Europe/Paris", AzoresRules, "Atlantic/Azores"},
        // Rules no zone keeps (cut to the winter's offset) give way to a TZID that is exactly the
        // name of a zone, its IANA id or its Windows name.
        {"Europe/Paris", Fixed("+0100"), "Europe/Paris"},
        {"Romance Standard Time", Fixed("+0100"), "Europe/Paris"},
        // Without a VTIMEZONE, the name alone.
        {"Asia/Tokyo", {}, "Asia/Tokyo"},
        {"Tokyo Standard Time", {}, "Asia/Tokyo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Tzid.toStdString() + (c.VTimezone.isEmpty() ? " without VTIMEZONE" : ""));
        const QByteArray text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//Test//FR\r\n" +
                                (c.VTimezone.isEmpty() ? QByteArray() : Zone(c.Tzid, c.VTimezone)) +
                                "BEGIN:VEVENT\r\nUID:u\r\nDTSTART;TZID=\"" + c.Tzid +
                                "\":20260715T100000\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
        const TAppointment item = OnlyAppointment(text);
        EXPECT_EQ(item.Start.timeZone().id(), c.Zone);
        EXPECT_EQ(item.Start.time(), QTime(10, 0));
        EXPECT_FALSE(item.Floating);
    }
}

} // namespace
} // namespace velmo
