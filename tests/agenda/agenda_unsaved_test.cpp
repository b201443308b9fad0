// What a session that cannot save keeps of the agenda, read back and put onto the agenda of the
// next one.
#include "agenda/agenda_unsaved.h"
#include "agenda/agenda_content_builders.h"
#include "common/file_stamp.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

const QTimeZone Paris("Europe/Paris");

using testing::Captions;
using testing::SourceOf;

TAppointment Item(const QString& uid, const QString& caption)
{
    return testing::AppointmentAt(uid + QStringLiteral("@velmo"), caption);
}

TEST(AgendaUnsaved, WhatTheFileDoesNotHoldIsKeptAndReadBack)
{
    const TAppointment kept = Item(QStringLiteral("kept"), QStringLiteral("gardé"));
    const TAppointment before = Item(QStringLiteral("changed"), QStringLiteral("avant"));
    TAppointment changed = before;
    changed.Caption = QStringLiteral("après");
    changed.Sequence = 1;
    const TAppointment added = Item(QStringLiteral("added"), QStringLiteral("ajouté"));
    const TAppointment removed = Item(QStringLiteral("removed"), QStringLiteral("supprimé"));
    TAgendaContent agenda;
    agenda.Appointments = {kept, changed, added};
    agenda.Texts.insert(AppointmentKey(kept), {SourceOf(kept), {}});
    const TAgendaBase base{{AppointmentKey(kept), ContentHash(SourceOf(kept))},
                           {AppointmentKey(before), ContentHash(SourceOf(before))},
                           {AppointmentKey(removed), ContentHash(SourceOf(removed))}};

    EXPECT_EQ(RemovedAppointments(base, agenda),
              QStringList{"removed@velmo\t\t" + QString::fromLatin1(ContentHash(SourceOf(removed)).toHex())});
    const QList<TUnsavedAppointment> unsaved = ReadUnsavedAppointments(UnsavedAppointmentsText(agenda, base), Paris);
    ASSERT_EQ(unsaved.size(), 2);
    EXPECT_EQ(unsaved[0].Appointment, changed);
    EXPECT_EQ(unsaved[0].BaseHash, ContentHash(SourceOf(before)));
    EXPECT_EQ(unsaved[1].Appointment, added);
    EXPECT_TRUE(unsaved[1].BaseHash.isEmpty());

    // Two sessions that could not save, one after the other: the later version is the one.
    TAppointment changedAgain = changed;
    changedAgain.Caption = QStringLiteral("changé encore");
    TAgendaContent later = agenda;
    later.Appointments[1] = changedAgain;
    const QList<TUnsavedAppointment> both =
        ReadUnsavedAppointments(UnsavedAppointmentsText(agenda, base) + UnsavedAppointmentsText(later, base), Paris);
    ASSERT_EQ(both.size(), 2);
    EXPECT_EQ(both[0].Appointment, changedAgain);
    EXPECT_EQ(both[1].Appointment, added);

    agenda.Texts.insert(AppointmentKey(changed), {SourceOf(changed), {}});
    agenda.Texts.insert(AppointmentKey(added), {SourceOf(added), {}});
    EXPECT_TRUE(UnsavedAppointmentsText(agenda, base).isEmpty()) << "all of it is in the file";
}

// An occurrence of a series with times made an all-day one: kept, it still names the occurrence
// by the series' own kind of time, so that it comes back in its place.
TEST(AgendaUnsaved, TheLinesAChangedTextCarriesAreKeptToo)
{
    const TAppointment before = Item(QStringLiteral("changed"), QStringLiteral("avant"));
    TAppointment changed = before;
    changed.Caption = QStringLiteral("après");
    TAgendaContent agenda;
    agenda.Appointments = {changed};
    const QList<QByteArray> carried{"ATTENDEE;CN=Paul:mailto:paul@exemple.org\r\n", "CATEGORIES:Travail\r\n"};
    agenda.Texts.insert(AppointmentKey(changed), {QByteArray(), carried});
    const TAgendaBase base{{AppointmentKey(before), ContentHash(SourceOf(before))}};

    const QList<TUnsavedAppointment> unsaved = ReadUnsavedAppointments(UnsavedAppointmentsText(agenda, base), Paris);
    ASSERT_EQ(unsaved.size(), 1);
    EXPECT_EQ(unsaved[0].BaseHash, ContentHash(SourceOf(before)));
    EXPECT_EQ(unsaved[0].CarriedLines, carried) << "the base line is the reader's, not carried";
}

TEST(AgendaUnsaved, AnOccurrenceChangedAloneKeepsItsName)
{
    TAppointment series = Item(QStringLiteral("series"), QStringLiteral("cours"));
    series.Recurrence.Kind = TRecurrenceKind::Weekly;
    TAppointment occurrence = series;
    occurrence.Recurrence = TRecurrence();
    occurrence.RecurrenceId = series.Start.addDays(7);
    occurrence.AllDay = true;
    occurrence.Start = QDateTime(occurrence.RecurrenceId.date(), QTime(0, 0), Paris);
    occurrence.End = occurrence.Start.addDays(1);
    TAgendaContent agenda;
    agenda.Appointments = {series, occurrence};
    agenda.Texts.insert(AppointmentKey(series), {SourceOf(series), {}});
    const QList<TUnsavedAppointment> unsaved = ReadUnsavedAppointments(UnsavedAppointmentsText(agenda, {}), Paris);
    ASSERT_EQ(unsaved.size(), 1);
    EXPECT_EQ(AppointmentKey(unsaved[0].Appointment), AppointmentKey(occurrence));
}

TEST(AgendaUnsaved, PutBackOntoTheAgenda)
{
    const TAppointment kept = Item(QStringLiteral("kept"), QStringLiteral("gardé"));
    const TAppointment gone = Item(QStringLiteral("gone"), QStringLiteral("supprimé"));
    const TAppointment same = Item(QStringLiteral("same"), QStringLiteral("pareil"));
    const TAppointment seen = Item(QStringLiteral("seen"), QStringLiteral("vu"));
    const TAppointment older = Item(QStringLiteral("older"), QStringLiteral("ancien"));
    TAppointment newer = Item(QStringLiteral("newer"), QStringLiteral("récent sur le disque"));
    newer.Sequence = 5;
    TAgendaContent agenda;
    for (const TAppointment& item : {kept, gone, same, seen, older, newer}) {
        agenda.Appointments.append(item);
        agenda.Texts.insert(AppointmentKey(item), {SourceOf(item), {}});
    }
    const auto revised = [](TAppointment item, const char* caption) {
        item.Caption = QString::fromUtf8(caption);
        item.Sequence = 1;
        return item;
    };
    TAppointment sameAgain = same;
    sameAgain.Sequence = 2; // another revision of the same content changes nothing
    // The file still holds the text "seen" was changed from; "older" and "newer" changed there since.
    const QList<TUnsavedAppointment> changed{
        {sameAgain, ContentHash(SourceOf(same)), {}},
        {revised(seen, "vu changé"), ContentHash(SourceOf(seen)), {}},
        {revised(older, "ancien changé"), ContentHash("un autre texte"), {}},
        {revised(newer, "récent changé"), ContentHash("un autre texte"), {}},
        {Item(QStringLiteral("added"), QStringLiteral("ajouté")), QByteArray(), {}},
    };
    // "gone" was removed from the text the file still holds; "moved" from one it no longer holds.
    const auto removal = [](const TAppointment& item, const QByteArray& text) {
        return AppointmentKey(item) + u'\t' + QString::fromLatin1(ContentHash(text).toHex());
    };
    const TAppointment moved = Item(QStringLiteral("moved"), QStringLiteral("déplacé ailleurs"));
    agenda.Appointments.append(moved);
    agenda.Texts.insert(AppointmentKey(moved), {SourceOf(moved), {}});

    const TAgendaMerge restored = RestoreAppointments(
        agenda, changed,
        {removal(gone, SourceOf(gone)), removal(moved, "un autre texte"),
         removal(Item(QStringLiteral("absent"), QString()), "x")});
    EXPECT_EQ(Captions(restored.Content), (QStringList{"ajouté", "ancien (conflit)", "ancien changé", "déplacé ailleurs",
                                                        "gardé", "pareil", "récent changé (conflit)",
                                                        "récent sur le disque", "vu changé"}));
    EXPECT_EQ(restored.Copies, (QStringList{"ancien (conflit)", "récent changé (conflit)"}));
    EXPECT_FALSE(restored.Content.Texts.contains(AppointmentKey(gone)));
    EXPECT_TRUE(restored.Content.Texts.value(AppointmentKey(seen)).Source.isEmpty()) << "to be written anew";
    EXPECT_EQ(restored.Content.Texts.value(AppointmentKey(kept)).Source, SourceOf(kept));
    EXPECT_TRUE(restored.OursKept);
}

} // namespace
} // namespace velmo
