// Reminders in French words, as the editor and the menu show those that no label gives.
#include "agenda/reminder_words.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

// Checks how reminders are put into French, first one by one through ReminderWords, then as a list
// through RemindersInWords. The zone matters for triggers set at a fixed instant: 08:00 UTC on 12
// March reads 09:00 in Paris, and 07:00:30 UTC on 1 August reads 09:00:30 in summer time.
const QTimeZone Paris("Europe/Paris");

// Offsets are counted in seconds; a negative one falls before the start or end, a positive one
// after.
constexpr qint64 Minute = 60;
constexpr qint64 Hour = 3600;
constexpr qint64 Day = 86400;

// An offset is split from weeks down to seconds and units at zero are skipped: 9 days give "1
// semaine et 2 jours". Zero itself reads "au début" or "à la fin", and an unread trigger gives no
// words.
TEST(ReminderWords, EachKindOfTrigger)
{
    const struct {
        TReminder reminder;
        // Held as UTF-8 bytes, hence the fromUtf8 in the check below, which keeps the accents.
        const char* words;
    } cases[] = {
        {{TTrigger::FromStart, -(7 * Day + 2 * Day), {}, {}}, "1 semaine et 2 jours avant"},
        {{TTrigger::FromStart, -14 * Day, {}, {}}, "2 semaines avant"},
        {{TTrigger::FromStart, -Day, {}, {}}, "1 jour avant"},
        {{TTrigger::FromStart, -15 * Minute, {}, {}}, "15 min avant"},
        {{TTrigger::FromStart, -(Hour + 30 * Minute), {}, {}}, "1 h et 30 min avant"},
        {{TTrigger::FromStart, -(3 * Day + 4 * Hour + 5 * Minute + 6), {}, {}}, "3 jours, 4 h, 5 min et 6 s avant"},
        {{TTrigger::FromStart, 2 * Hour, {}, {}}, "2 h après"},
        {{TTrigger::FromStart, 0, {}, {}}, "au début"},
        {{TTrigger::FromEnd, 10 * Minute, {}, {}}, "10 min après la fin"},
        {{TTrigger::FromEnd, -Hour, {}, {}}, "1 h avant la fin"},
        {{TTrigger::FromEnd, 0, {}, {}}, "à la fin"},
        {{TTrigger::At, 0, QDateTime(QDate(2027, 3, 12), QTime(8, 0), QTimeZone::utc()), {}},
         "le 12 mars 2027 à 09:00"},
        {{TTrigger::At, 0, QDateTime(QDate(2027, 8, 1), QTime(7, 0, 30), QTimeZone::utc()), {}},
         "le 1er août 2027 à 09:00:30"},
        {{TTrigger::Unread, 0, {}, "BEGIN:VALARM\r\nEND:VALARM\r\n"}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReminderWords(c.reminder, Paris), QString::fromUtf8(c.words));
}

TEST(ReminderWords, SeveralAreJoinedInTheirOrder)
{
    // The unread reminder sits between two others to show that it leaves no empty place between
    // separators: four reminders give three phrases.
    const QList<TReminder> reminders{{TTrigger::FromStart, -7 * Day, {}, {}},
                                     {TTrigger::Unread, 0, {}, {}},
                                     {TTrigger::FromStart, -5 * Minute, {}, {}},
                                     {TTrigger::FromEnd, 0, {}, {}}};
    EXPECT_EQ(RemindersInWords(reminders, Paris), QStringLiteral("1 semaine avant ; 5 min avant ; à la fin"));
    EXPECT_EQ(RemindersInWords({}, Paris), QString());
}

} // namespace
} // namespace velmo
