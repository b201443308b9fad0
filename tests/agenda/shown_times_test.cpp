// What the editor says of an appointment kept in another zone than the agenda's.
#include "agenda/shown_times.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

const QTimeZone Paris("Europe/Paris");

TAppointment At(const QDateTime& start, bool series = false)
{
    TAppointment item;
    item.Start = start;
    item.End = start.addSecs(900);
    if (series)
        item.Recurrence.Kind = TRecurrenceKind::Weekly;
    return item;
}

TEST(OwnZoneNote, SaysTheStartOnItsOwnClocks)
{
    const QDate day(2026, 12, 15);
    TAppointment floating = At(QDateTime(day, QTime(9, 30), Paris));
    floating.Floating = true;
    TAppointment allDay = At(QDateTime(day, QTime(0, 0), Paris));
    allDay.AllDay = true;
    const struct {
        TAppointment item;
        const char* note;
    } cases[] = {
        {At(QDateTime(day, QTime(9, 30), QTimeZone("Australia/Sydney")), true),
         "À l'heure de Australia/Sydney : mardi 15 décembre 2026 à 09:30 ; la périodicité suit ce fuseau."},
        {At(QDateTime(day, QTime(13, 0), QTimeZone::utc())), "En temps universel (UTC) : mardi 15 décembre 2026 à 13:00."},
        {At(QDateTime(day, QTime(9, 30), Paris), true), ""},
        {floating, ""},
        {allDay, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OwnZoneNote(c.item, Paris), QString::fromUtf8(c.note));
}

} // namespace
} // namespace velmo
