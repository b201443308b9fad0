// The alarm choice shown for an appointment: its label, the label that its one reminder is, or
// its reminders in words; and a label chosen in their place.
#include "agenda/alarm_choice.h"
#include "agenda/alarm_labels.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

const QTimeZone Paris("Europe/Paris");

TReminder FromStart(qint64 seconds)
{
    return {TTrigger::FromStart, seconds, {}, {}};
}

// 08:00 to 09:00 on 14 December 2026, of that label, with these reminders.
TAppointment Appointment(int label, const QList<TReminder>& reminders)
{
    TAppointment item;
    item.Start = QDateTime(QDate(2026, 12, 14), QTime(8, 0), Paris);
    item.End = item.Start.addSecs(3600);
    item.LabelColor = AlarmLabels()[label].Color;
    item.Reminders = reminders;
    return item;
}

TEST(AlarmChoice, TheLabelShownOrNone)
{
    const struct {
        const char* what;
        TAppointment item;
        std::optional<int> shown;
    } cases[] = {
        {"a label, no reminders", Appointment(4, {}), 4},
        {"no alarm", Appointment(0, {}), 0},
        {"one reminder at a label's moment", Appointment(2, {FromStart(-3600)}), 4},
        {"one at the label of its colour", Appointment(7, {FromStart(0)}), 7}, // 08:00: "à 8 h" as much as the start
        {"one at the start, of another colour", Appointment(3, {FromStart(0)}), 1},
        {"one at a fixed hour", Appointment(1, {FromStart(4 * 3600)}), 8},
        {"at an instant", Appointment(1, {{TTrigger::At, 0, QDateTime(QDate(2026, 12, 14), QTime(7, 45), Paris), {}}}),
         2},
        {"after the end", Appointment(1, {{TTrigger::FromEnd, 7 * 3600, {}, {}}}), 9},
        {"one no label gives", Appointment(2, {FromStart(-7 * 86400)}), std::nullopt},
        {"two", Appointment(4, {FromStart(-3600), FromStart(-15 * 60)}), std::nullopt},
        {"none that rings", Appointment(2, {{TTrigger::Unread, 0, {}, {}}}), 0},
        {"one that rings beside one not read", Appointment(2, {{TTrigger::Unread, 0, {}, {}}, FromStart(-1800)}), 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShownAlarmLabel(c.item), c.shown) << c.what;
}

TEST(AlarmChoice, CustomCaptionAndALabelChosen)
{
    TAppointment item = Appointment(6, {FromStart(-9 * 86400), FromStart(-15 * 60)});
    EXPECT_EQ(CustomAlarmCaption(item, Paris),
              QStringLiteral("Personnalisé : 1 semaine et 2 jours avant ; 15 min avant"));
    SetAlarmLabel(item, AlarmLabels()[5].Color);
    EXPECT_TRUE(item.Reminders.isEmpty());
    EXPECT_EQ(item.LabelColor, AlarmLabels()[5].Color);
    EXPECT_EQ(ShownAlarmLabel(item), 5);
}

} // namespace
} // namespace velmo
