// The search of appointments by text.
#include "agenda/agenda_search.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

// The tests fill a TAgendaStorage and run SearchAppointments on it with a text and a fixed current
// time. They check which appointments match, in what order, and which date a series shows.
const QTimeZone Paris("Europe/Paris");

QDateTime At(int month, int day, int hour)
{
    return QDateTime(QDate(2026, month, day), QTime(hour, 0), Paris);
}

TAppointment Item(const QString& caption, const QString& place, const QString& notes, const QDateTime& start)
{
    TAppointment item;
    item.Caption = caption;
    item.Location = place;
    item.Message = notes;
    item.Start = start;
    item.End = start.addSecs(3600);
    return item;
}

// The current time is noon on 15 December 2026. Captions stay in the order of the hits, so
// comparing the lists checks the order too.
QStringList Found(const TAgendaStorage& storage, const QString& text)
{
    QStringList captions;
    for (const TSearchHit& hit : SearchAppointments(storage, text, At(12, 15, 12)))
        captions << hit.Appointment.Caption;
    return captions;
}

TEST(AgendaSearch, EveryWordInSubjectPlaceOrNotesWithoutCaseOrAccents)
{
    TAgendaStorage storage(Paris);
    storage.Add(Item(QStringLiteral("Réunion d'équipe"), QStringLiteral("Lyon"), QString(), At(12, 21, 14)));
    storage.Add(Item(QStringLiteral("Dentiste"), QStringLiteral("Cabinet Hélène"), QStringLiteral("Apporter la radio"), At(12, 16, 9)));
    storage.Add(Item(QStringLiteral("Fête de l'été"), QString(), QStringLiteral("équipe au complet"), At(6, 21, 18)));
    // "EQUIPE" matches one caption and the notes of another item, and the June item comes first
    // although it was added last. "helene lyon" finds nothing because its two words occur in
    // different appointments. Blank text has no hits.
    const struct {
        const char* text;
        QStringList found;
    } cases[] = {
        {"reunion", {"Réunion d'équipe"}},
        {"EQUIPE", {"Fête de l'été", "Réunion d'équipe"}},
        {"helene radio", {"Dentiste"}},
        {"helene lyon", {}},
        {"  ", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Found(storage, QString::fromUtf8(c.text)), c.found) << c.text;
}

TEST(AgendaSearch, ASeriesShowsItsNextOccurrence)
{
    TAgendaStorage storage(Paris);
    TAppointment weekly = Item(QStringLiteral("Piscine"), QString(), QString(), At(12, 1, 18));
    weekly.Recurrence.Kind = TRecurrenceKind::Weekly;
    storage.Add(weekly);
    const QList<TSearchHit> hits = SearchAppointments(storage, QStringLiteral("piscine"), At(12, 15, 12));
    ASSERT_EQ(hits.size(), 1);
    // The series falls on 1, 8 and 15 December at 18:00. At noon on the 15th, that same day's
    // occurrence is still to come.
    EXPECT_EQ(hits[0].Shown, At(12, 15, 18));
}

} // namespace
} // namespace velmo
