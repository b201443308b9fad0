#include "app/cli/almanac_json.h"

#include <charconv>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "app/cli/almanac_format.h"
#include "dayview/ephemeris_texts.h"

namespace velmo {
namespace {

// A tiny writer of one JSON object: members are separated by commas as they come.
class JsonObject {
public:
    explicit JsonObject(std::string& text) : text_(text) { text_ += '{'; }
    ~JsonObject() { text_ += '}'; }
    JsonObject(const JsonObject&) = delete;
    JsonObject& operator=(const JsonObject&) = delete;

    std::string& Key(const char* name)
    {
        if (!first_)
            text_ += ',';
        first_ = false;
        text_ += '"';
        text_ += name;
        text_ += "\":";
        return text_;
    }
    void Integer(const char* name, long long value) { Key(name) += std::to_string(value); }
    void Boolean(const char* name, bool value) { Key(name) += value ? "true" : "false"; }
    void Number(const char* name, double value)
    {
        char digits[32];
        const auto result = std::to_chars(digits, digits + sizeof digits, value);
        Key(name).append(digits, result.ptr);
    }
    void String(const char* name, const std::string& value)
    {
        std::string& text = Key(name);
        text += '"';
        for (const char c : value) {
            if (c == '"' || c == '\\') {
                text += '\\';
                text += c;
            } else if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                text += escaped;
            } else {
                text += c;
            }
        }
        text += '"';
    }
    void Null(const char* name) { Key(name) += "null"; }

private:
    std::string& text_;
    bool first_ = true;
};

void RiseSet(JsonObject& object, const char* name, const TRiseSet& result)
{
    if (result.Instant)
        object.String(name, FormatIsoInstant(*result.Instant));
    else
        object.Null(name);
}

// "events": the day's risings and settings in time order, each {"kind": "rise" or "set", "instant"}.
void Crossings(JsonObject& object, const std::vector<THorizonCrossing>& crossings)
{
    std::string& text = object.Key("events");
    text += '[';
    for (std::size_t i = 0; i < crossings.size(); ++i) {
        if (i > 0)
            text += ',';
        JsonObject event(text);
        event.String("kind", crossings[i].Event == TRiseSetEvent::Rise ? "rise" : "set");
        event.String("instant", FormatIsoInstant(crossings[i].Instant));
    }
    text += ']';
}

void Eclipse(JsonObject& parent, const char* name, const TEclipseFound& eclipse)
{
    JsonObject object(parent.Key(name));
    object.String("instant", FormatIsoInstant(eclipse.Instant));
    object.Integer("kind", eclipse.Kind);
    object.String("kind_name", EclipseKindName(eclipse.Kind).toStdString());
}

} // namespace

void WriteDayAlmanacJson(const TDayAlmanac& a, std::ostream& out)
{
    std::string text;
    {
        JsonObject day(text);
        day.String("date", FormatIsoDay(a.Day));
        day.Number("julian_day", a.JulianDay);
        day.Integer("week", a.Week);
        day.Integer("day_of_year", a.DayOfYear);
        {
            JsonObject hebrew(day.Key("hebrew"));
            hebrew.Integer("year", a.HebrewYear);
            hebrew.Integer("month", a.HebrewMonth);
            hebrew.Integer("day", a.HebrewDay);
        }
        {
            const TChineseDate& c = a.Chinese;
            JsonObject chinese(day.Key("chinese"));
            chinese.Integer("cycle", c.Cycle);
            chinese.Integer("year", c.Year);
            chinese.Integer("year_number", c.YearNumber);
            chinese.Integer("month", c.Month);
            chinese.Boolean("leap_month", c.LeapMonth);
            chinese.Boolean("leap_year", c.LeapYear);
            chinese.Integer("day", c.Day);
            chinese.Integer("year_branch", c.YearBranch);
            chinese.Integer("year_stem", c.YearStem);
            chinese.Integer("day_branch", c.DayBranch);
            chinese.Integer("day_stem", c.DayStem);
            chinese.Integer("month_branch", c.MonthBranch);
            chinese.Integer("month_stem", c.MonthStem);
            chinese.String("new_year", FormatIsoDay(a.ChineseNewYear));
            chinese.String("animal", ChineseAnimalName(a.AnimalBranch).toStdString());
        }
        {
            JsonObject zodiac(day.Key("zodiac"));
            zodiac.Integer("index", a.ZodiacIndex);
            zodiac.String("name", WesternSignName(a.ZodiacIndex).toStdString());
        }
        {
            JsonObject sun(day.Key("sun"));
            RiseSet(sun, "rise", a.Sun.Rise);
            RiseSet(sun, "set", a.Sun.Set);
            Crossings(sun, a.Sun.Crossings);
            sun.Integer("distance_km", static_cast<long long>(a.SunDistanceKm));
        }
        {
            JsonObject moon(day.Key("moon"));
            RiseSet(moon, "rise", a.Moon.Sky.Rise);
            RiseSet(moon, "set", a.Moon.Sky.Set);
            Crossings(moon, a.Moon.Sky.Crossings);
            moon.Integer("illumination_percent", a.IlluminationPercent);
            moon.Integer("phase", a.Moon.Phase);
            moon.String("phase_name", MoonPhaseName(a.Moon.Phase).toStdString());
            moon.Number("age_days", a.MoonAgeDays);
        }
        {
            JsonObject phases(day.Key("phases"));
            phases.String("new", FormatIsoInstant(a.Moon.Phases.NewMoon));
            phases.String("first_quarter", FormatIsoInstant(a.Moon.Phases.FirstQuarter));
            phases.String("full", FormatIsoInstant(a.Moon.Phases.FullMoon));
            phases.String("last_quarter", FormatIsoInstant(a.Moon.Phases.LastQuarter));
        }
        {
            JsonObject eclipses(day.Key("eclipses"));
            Eclipse(eclipses, "solar", a.SolarEclipse);
            Eclipse(eclipses, "lunar", a.Moon.Eclipse);
        }
        {
            JsonObject seasons(day.Key("seasons"));
            seasons.String("spring", FormatIsoInstant(a.Spring));
            seasons.String("summer", FormatIsoInstant(a.Summer));
            seasons.String("autumn", FormatIsoInstant(a.Autumn));
            seasons.String("winter", FormatIsoInstant(a.Winter));
        }
        day.String("easter", FormatIsoDay(a.Easter));
        day.Number("equation_of_time_minutes", a.EquationOfTimeMinutes);
    }
    out << text << '\n';
}

} // namespace velmo
