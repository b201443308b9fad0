#include "app/cli/commands.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>

#include <sstream>
#include <string>
#include <vector>

using namespace velmo;

namespace {

struct CommandResult {
    int Status = 0;
    std::string Out, Err;
};

CommandResult RunAlmanac(const std::vector<std::string>& args)
{
    std::ostringstream out, err;
    CommandResult result;
    result.Status = RunAlmanacCommand(args, out, err);
    result.Out = out.str();
    result.Err = err.str();
    return result;
}

// Runs the built program: "velmo almanac <args>".
CommandResult RunProgram(const QStringList& args)
{
    QProcess process;
    process.start(QStringLiteral(VELMO_BINARY), QStringList{QStringLiteral("almanac")} + args);
    process.waitForFinished(60000);
    return {process.exitCode(), process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

QJsonObject ParseObject(const std::string& line)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(line), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << " in " << line;
    EXPECT_TRUE(document.isObject()) << line;
    return document.object();
}

QJsonValue At(const QJsonObject& object, const QString& path)
{
    QJsonValue value = object;
    for (const QString& key : path.split(QLatin1Char('.'))) {
        if (!value.isObject() || !value.toObject().contains(key))
            return QJsonValue(QJsonValue::Undefined);
        value = value.toObject().value(key);
    }
    return value;
}

// Seconds between an instant "YYYY-MM-DDTHH:MM:SSZ" of the output and an expected one.
qint64 SecondsFrom(const QJsonValue& instant, const char* expected)
{
    const QDateTime got = QDateTime::fromString(instant.toString(), Qt::ISODate);
    const QDateTime want = QDateTime::fromString(QString::fromLatin1(expected), Qt::ISODate);
    EXPECT_TRUE(got.isValid()) << instant.toString().toStdString();
    return std::abs(want.secsTo(got));
}

const std::vector<std::string> Paris = {"--lat", "48.8566", "--lon", "2.3522"};

std::vector<std::string> ParisOn(const std::string& date, bool json)
{
    std::vector<std::string> args = {"--date", date};
    args.insert(args.end(), Paris.begin(), Paris.end());
    if (json)
        args.push_back("--json");
    return args;
}

} // namespace

TEST(AlmanacCommand, JsonOfTheSummerSolsticeInParis)
{
    const CommandResult result =
        RunProgram({"--date", "2024-06-21", "--lat", "48.8566", "--lon", "2.3522", "--json"});
    ASSERT_EQ(result.Status, 0) << result.Err;
    EXPECT_EQ(result.Err, "");
    ASSERT_EQ(std::count(result.Out.begin(), result.Out.end(), '\n'), 1);
    const QJsonObject day = ParseObject(result.Out);

    const std::pair<const char*, QJsonValue> exact[] = {
        {"date", "2024-06-21"},      {"julian_day", 2460482.5},    {"week", 25},
        {"day_of_year", 173},        {"hebrew.year", 5784},        {"hebrew.month", 3},
        {"hebrew.day", 15},          {"chinese.cycle", 78},        {"chinese.year", 41},
        {"chinese.year_number", 4661}, {"chinese.new_year", "2024-02-10"}, {"chinese.animal", "Dragon"},
        {"chinese.leap_month", false}, {"zodiac.index", 3},        {"zodiac.name", "Gémeaux"},
        {"moon.phase_name", "Pleine lune"}, {"eclipses.solar.kind", 3},
        {"eclipses.solar.kind_name", "Annulaire"}, {"easter", "2024-03-31"},
    };
    for (const auto& [path, value] : exact)
        EXPECT_EQ(At(day, QString::fromUtf8(path)), value) << path;

    const std::pair<const char*, const char*> instants[] = {
        {"sun.rise", "2024-06-21T03:47:00Z"},       {"sun.set", "2024-06-21T19:58:00Z"},
        {"phases.full", "2024-06-22T01:08:00Z"},    {"phases.new", "2024-06-06T12:38:00Z"},
        {"seasons.summer", "2024-06-20T20:51:00Z"}, {"seasons.spring", "2024-03-20T03:06:00Z"},
        {"eclipses.solar.instant", "2024-10-02T18:45:00Z"},
    };
    for (const auto& [path, expected] : instants)
        EXPECT_LE(SecondsFrom(At(day, QString::fromUtf8(path)), expected), 120) << path;

    const char* present[] = {"chinese.month", "chinese.leap_year", "chinese.day", "chinese.year_branch",
                             "chinese.year_stem", "chinese.day_branch", "chinese.day_stem", "chinese.month_branch",
                             "chinese.month_stem", "sun.distance_km", "moon.rise", "moon.set",
                             "moon.illumination_percent", "moon.phase", "moon.age_days", "phases.first_quarter",
                             "phases.last_quarter", "eclipses.lunar.instant", "eclipses.lunar.kind",
                             "eclipses.lunar.kind_name", "seasons.autumn", "seasons.winter",
                             "equation_of_time_minutes"};
    for (const char* path : present)
        EXPECT_FALSE(At(day, QString::fromUtf8(path)).isUndefined()) << path;
    EXPECT_NEAR(At(day, "sun.distance_km").toDouble(), 152.02e6, 0.01e6);
    EXPECT_NEAR(At(day, "equation_of_time_minutes").toDouble(), 1.8, 0.1);
}

TEST(AlmanacCommand, JsonLinesOfAWholeYear)
{
    const CommandResult result =
        RunProgram({"--from", "2024-01-01", "--days", "366", "--lat", "48.8566", "--lon", "2.3522", "--json"});
    ASSERT_EQ(result.Status, 0) << result.Err;
    std::istringstream lines(result.Out);
    std::string line;
    QDate expected(2024, 1, 1);
    int count = 0;
    while (std::getline(lines, line)) {
        const QJsonObject day = ParseObject(line);
        EXPECT_EQ(At(day, "date").toString(), expected.toString(Qt::ISODate));
        expected = expected.addDays(1);
        ++count;
    }
    EXPECT_EQ(count, 366);
}

TEST(AlmanacCommand, ReadableFrenchSummary)
{
    const CommandResult result = RunAlmanac(ParisOn("2024-06-21", false));
    ASSERT_EQ(result.Status, 0) << result.Err;
    for (const char* line : {"Lever du soleil : 03:47:", "Coucher du soleil : 19:5", "Pleine lune : 22/06/2024 à 01:",
                             "Date hébraïque : 15 Sivan 5784", "Signe chinois : Dragon depuis le 10/02/2024",
                             "Signe du zodiaque : Gémeaux", "Pâques : 31/03/2024", "Prochaine éclipse de soleil : "
                                                                                   "02/10/2024"})
        EXPECT_NE(result.Out.find(line), std::string::npos) << line << "\n" << result.Out;
}

// Longitude is east-positive on the command line: west of Greenwich the Sun rises later.
TEST(AlmanacCommand, LongitudeIsEastPositive)
{
    std::vector<std::string> west = {"--date", "2024-06-21", "--lat", "48.8566", "--lon", "-2.3522", "--json"};
    const QJsonObject east = ParseObject(RunAlmanac(ParisOn("2024-06-21", true)).Out);
    const QJsonObject westDay = ParseObject(RunAlmanac(west).Out);
    const QDateTime eastRise = QDateTime::fromString(At(east, "sun.rise").toString(), Qt::ISODate);
    const QDateTime westRise = QDateTime::fromString(At(westDay, "sun.rise").toString(), Qt::ISODate);
    EXPECT_NEAR(eastRise.secsTo(westRise), 2 * 2.3522 * 240, 30);
}

TEST(AlmanacCommand, AnimalOfTheDayFollowsTheChineseNewYear)
{
    const std::pair<const char*, const char*> cases[] = {{"2024-02-09", "Chat (lièvre)"}, {"2024-02-10", "Dragon"}};
    for (const auto& [date, animal] : cases) {
        const QJsonObject day = ParseObject(RunAlmanac(ParisOn(date, true)).Out);
        EXPECT_EQ(At(day, "chinese.animal").toString(), QString::fromUtf8(animal)) << date;
        EXPECT_EQ(At(day, "chinese.new_year").toString(), "2024-02-10") << date;
    }
}

TEST(AlmanacCommand, PolarDayHasNoSunriseNorSunset)
{
    const std::vector<std::string> north = {"--date", "2024-06-21", "--lat", "70", "--lon", "20"};
    std::vector<std::string> json = north;
    json.push_back("--json");
    const QJsonObject day = ParseObject(RunAlmanac(json).Out);
    EXPECT_TRUE(At(day, "sun.rise").isNull());
    EXPECT_TRUE(At(day, "sun.set").isNull());
    const CommandResult text = RunAlmanac(north);
    EXPECT_EQ(text.Status, 0);
    EXPECT_NE(text.Out.find("Lever du soleil : néant, le soleil reste levé toute la journée"),
              std::string::npos)
        << text.Out;
}

// Far north the command reports each rising and setting of the universal day: at Reykjavik the
// Moon rises and sets on 28 and 29 August 2028 (setting near 23:16 on the 29th); at Longyearbyen
// the Sun does not rise on 25 August 2026 but sets; at Tromsø the Moon rises twice on 1 June 2024.
TEST(AlmanacCommand, HighLatitudeRisingsAndSettings)
{
    const QJsonObject before =
        ParseObject(RunAlmanac({"--date", "2028-08-28", "--lat", "64.15", "--lon", "-21.95", "--json"}).Out);
    EXPECT_TRUE(At(before, "moon.rise").isString());
    EXPECT_TRUE(At(before, "moon.set").isString());
    const QJsonObject day =
        ParseObject(RunAlmanac({"--date", "2028-08-29", "--lat", "64.15", "--lon", "-21.95", "--json"}).Out);
    EXPECT_NE(At(day, "moon.rise"), At(day, "moon.set"));
    const QString moonset = At(day, "moon.set").toString();
    EXPECT_TRUE(moonset.startsWith("2028-08-29T23:1")) << moonset.toStdString();

    const CommandResult svalbard = RunAlmanac({"--date", "2026-08-25", "--lat", "78.22", "--lon", "15.63"});
    EXPECT_NE(svalbard.Out.find("Lever du soleil : néant ce jour-là\n"), std::string::npos) << svalbard.Out;
    EXPECT_NE(svalbard.Out.find("Coucher du soleil : 21:"), std::string::npos) << svalbard.Out;

    const CommandResult tromso = RunAlmanac({"--date", "2024-06-01", "--lat", "69.65", "--lon", "18.95"});
    EXPECT_NE(tromso.Out.find("Lever de lune : 00:2"), std::string::npos) << tromso.Out;
    EXPECT_NE(tromso.Out.find(" UTC, puis 23:5"), std::string::npos) << tromso.Out;

    // The JSON keeps the first rising and setting and lists every crossing of the day in time order.
    const QJsonObject twice =
        ParseObject(RunAlmanac({"--date", "2024-06-01", "--lat", "69.65", "--lon", "18.95", "--json"}).Out);
    const QJsonArray events = At(twice, "moon.events").toArray();
    ASSERT_EQ(events.size(), 3);
    const char* kinds[] = {"rise", "set", "rise"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(events[i].toObject()["kind"].toString(), kinds[i]) << i;
    EXPECT_EQ(events[0].toObject()["instant"], At(twice, "moon.rise"));
    EXPECT_EQ(events[1].toObject()["instant"], At(twice, "moon.set"));
    EXPECT_LT(events[1].toObject()["instant"].toString(), events[2].toObject()["instant"].toString());
    EXPECT_TRUE(events[2].toObject()["instant"].toString().startsWith("2024-06-01T23:5"));
    EXPECT_EQ(At(twice, "sun.events").toArray().size(), 0); // the midnight sun
}

TEST(AlmanacCommand, BadInputIsRefusedWithStatusTwo)
{
    struct Case {
        std::vector<std::string> Args;
        const char* Message;
    };
    const Case cases[] = {
        {{"--date", "2023-02-29", "--lat", "0", "--lon", "0"}, "le jour 29 n'existe pas dans ce mois"},
        {{"--date", "1582-10-10", "--lat", "0", "--lon", "0"}, "les jours du 5 au 14 octobre 1582 n'existent pas"},
        {{"--date", "2024-13-01", "--lat", "0", "--lon", "0"}, "le mois 13 n'existe pas"},
        {{"--date", "0359-12-31", "--lat", "0", "--lon", "0"}, "période prise en charge"},
        {{"--date", "9998-01-01", "--lat", "0", "--lon", "0"}, "période prise en charge"},
        {{"--date", "2024-6-21", "--lat", "0", "--lon", "0"}, "AAAA-MM-JJ"},
        {{"--date", "2024-06-21", "--lat", "90.5", "--lon", "0"}, "--lat doit être compris entre -90 et 90"},
        {{"--date", "2024-06-21", "--lat", "-91", "--lon", "0"}, "--lat doit être compris entre -90 et 90"},
        {{"--date", "2024-06-21", "--lat", "0", "--lon", "180.01"}, "--lon doit être compris entre -180 et 180"},
        {{"--date", "2024-06-21", "--lat", "nord", "--lon", "0"}, "--lat attend un nombre"},
        {{"--date", "2024-06-21", "--lat", "nan", "--lon", "0"}, "--lat attend un nombre"},
        {{"--date", "2024-06-21", "--lat", "0", "--lon", "0", "--foo"}, "option inconnue « --foo »"},
        {{"--date", "2024-06-21", "--lat", "0", "--lon", "0", "extra"}, "argument inattendu « extra »"},
        {{"--date", "2024-06-21", "--lon", "0", "--lat"}, "valeur manquante après --lat"},
        {{"--date", "2024-06-21", "--lat", "--lon", "0"}, "valeur manquante après --lat"},
        {{"--date", "2024-06-21", "--lon", "0"}, "la latitude manque"},
        {{"--date", "2024-06-21", "--lat", "0"}, "la longitude manque"},
        {{"--lat", "0", "--lon", "0"}, "la date manque"},
        {{"--date", "2024-06-21", "--from", "2024-06-21", "--lat", "0", "--lon", "0"}, "ensemble"},
        {{"--date", "2024-06-21", "--date", "2024-06-22", "--lat", "0", "--lon", "0"}, "deux fois"},
        {{"--from", "2024-06-21", "--days", "0", "--lat", "0", "--lon", "0"}, "--days attend"},
        {{"--from", "2024-06-21", "--days", "3x", "--lat", "0", "--lon", "0"}, "--days attend"},
        {{"--date", "2024-06-21", "--days", "2", "--lat", "0", "--lon", "0"}, "--days s'emploie avec --from"},
        {{"--from", "9997-12-01", "--days", "32", "--lat", "0", "--lon", "0"}, "dépasse le 31/12/9997"},
    };
    for (const Case& c : cases) {
        const CommandResult result = RunAlmanac(c.Args);
        std::string shown;
        for (const std::string& a : c.Args)
            shown += a + " ";
        EXPECT_EQ(result.Status, 2) << shown;
        EXPECT_EQ(result.Out, "") << shown;
        EXPECT_EQ(std::count(result.Err.begin(), result.Err.end(), '\n'), 1) << shown << result.Err;
        EXPECT_NE(result.Err.find(c.Message), std::string::npos) << shown << "\n" << result.Err;
    }
}

TEST(AlmanacCommand, ProgramExitStatusAndStreamsOnBadInput)
{
    const CommandResult result = RunProgram({"--date", "2024-02-30", "--lat", "0", "--lon", "0"});
    EXPECT_EQ(result.Status, 2);
    EXPECT_EQ(result.Out, "");
    EXPECT_EQ(result.Err, "velmo almanac : la date « 2024-02-30 » n'existe pas (Date impossible : le jour 30 n'existe pas "
                          "dans ce mois.) (voir velmo almanac --help)\n");
}

TEST(AlmanacCommand, HelpDescribesTheOptions)
{
    const CommandResult result = RunAlmanac({"--help"});
    EXPECT_EQ(result.Status, 0);
    EXPECT_EQ(result.Err, "");
    for (const char* option : {"--date", "--from", "--days", "--lat", "--lon", "--json", "positive à l'est"})
        EXPECT_NE(result.Out.find(option), std::string::npos) << option;
}
