#include "app/time_servers.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

TEST(TimeServerHost, TakesTheTextAfterTheFirstParenthesisWithoutTheLastCharacter)
{
    const struct {
        QString line;
        std::optional<QString> host;
    } cases[] = {
        {"Observatoire (ntp.example.fr)", QString("ntp.example.fr")},
        // A blank inside the parentheses is passed on as part of the host.
        {"Observatoire (ntp.example.fr )", QString("ntp.example.fr ")},
        // Two "(": the text after the first one, the second included.
        {"Pool (Europe) (pool.example.org)", QString("Europe) (pool.example.org")},
        // The last character goes whatever it is.
        {"Sans fin (hote.example.net", QString("hote.example.ne")},
        {"(", QString()},
        {"Aucun serveur", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeServerHost(c.line), c.host) << c.line.toStdString();
}

TEST(ClockReading, GivesHoursMinutesSecondsAndMilliseconds)
{
    EXPECT_EQ(ClockReading(QTime(14, 5, 9, 123)), "14h 05m 09s.123");
    EXPECT_EQ(ClockReading(QTime(0, 0, 0, 7)), "00h 00m 00s.007");
}

TEST(OffsetReading, IsSignedAndRoundedToTheMillisecond)
{
    EXPECT_EQ(OffsetReading(0.0124), "+12 ms");
    EXPECT_EQ(OffsetReading(-0.0036), "-4 ms");
    EXPECT_EQ(OffsetReading(0), "+0 ms");
}

} // namespace
} // namespace velmo
