// Two versions of the agenda made one: each rule of the three-way merge, the winner of a conflict
// and its copy.
#include "agenda/agenda_merge.h"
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
    return testing::AppointmentAt(uid, caption);
}

void Put(TAgendaContent& content, const TAppointment& item, bool withSource)
{
    content.Appointments.append(item);
    content.Texts.insert(AppointmentKey(item), {withSource ? SourceOf(item) : QByteArray(), {}});
}

TEST(AgendaMerge, EachRule)
{
    // The subject of the appointment "u" in the base, here and there (nullptr: not there). Here, a
    // subject other than the base's is a change not yet written; there, a text of its own.
    const struct {
        const char* what;
        const char* base;
        const char* ours;
        const char* theirs;
        QStringList result;
        int taken, removed, copies;
        bool oursKept;
    } cases[] = {
        {"unchanged", "a", "a", "a", {"a"}, 0, 0, 0, false},
        {"changed only there", "a", "a", "b", {"b"}, 1, 0, 0, false},
        {"changed only here", "a", "b", "a", {"b"}, 0, 0, 0, true},
        {"changed alike on both sides", "a", "b", "b", {"b"}, 0, 0, 0, false},
        {"changed apart on both sides: on a tie ours", "a", "b", "c", {"b", "c (conflit)"}, 0, 0, 1, true},
        {"added here", nullptr, "n", nullptr, {"n"}, 0, 0, 0, true},
        {"added there", nullptr, nullptr, "n", {"n"}, 1, 0, 0, false},
        {"added on both sides apart", nullptr, "x", "y", {"x", "y (conflit)"}, 0, 0, 1, true},
        {"deleted there, unchanged here", "a", "a", nullptr, {}, 0, 1, 0, false},
        {"deleted here, unchanged there", "a", nullptr, "a", {}, 0, 0, 0, true},
        {"deleted there, changed here", "a", "b", nullptr, {"b"}, 0, 0, 0, true},
        {"deleted here, changed there", "a", nullptr, "b", {"b"}, 1, 0, 0, false},
        {"deleted on both sides", "a", nullptr, nullptr, {}, 0, 0, 0, false},
    };
    const QString uid = QStringLiteral("u@velmo");
    for (const auto& c : cases) {
        // Another appointment, unchanged everywhere, stays as it is.
        const TAppointment other = Item(QStringLiteral("other@velmo"), QStringLiteral("z"));
        TAgendaContent ours, theirs;
        TAgendaBase base;
        Put(ours, other, true);
        Put(theirs, other, true);
        base.insert(AppointmentKey(other), ContentHash(SourceOf(other)));
        if (c.base)
            base.insert(AppointmentKey(uid, QDateTime()), ContentHash(SourceOf(Item(uid, QString::fromUtf8(c.base)))));
        if (c.ours)
            Put(ours, Item(uid, QString::fromUtf8(c.ours)), c.base && qstrcmp(c.base, c.ours) == 0);
        if (c.theirs)
            Put(theirs, Item(uid, QString::fromUtf8(c.theirs)), true);

        const TAgendaMerge merge = MergeAgendas(ours, base, theirs);
        EXPECT_EQ(Captions(merge.Content), QStringList{c.result} << QStringLiteral("z")) << c.what;
        EXPECT_EQ(merge.Taken, c.taken) << c.what;
        EXPECT_EQ(merge.Removed, c.removed) << c.what;
        EXPECT_EQ(merge.Copies.size(), c.copies) << c.what;
        EXPECT_EQ(merge.OursKept, c.oursKept) << c.what;
        EXPECT_EQ(merge.Content.Texts.value(AppointmentKey(other)).Source, SourceOf(other)) << c.what;
    }
}

TEST(AgendaMerge, TheLaterRevisionWins)
{
    const QDateTime early(QDate(2026, 12, 1), QTime(8, 0), QTimeZone::utc());
    const QDateTime late = early.addSecs(1);
    const struct {
        const char* what;
        int oursSequence;
        QDateTime oursModified;
        int theirsSequence;
        QDateTime theirsModified;
        bool oursWin;
    } cases[] = {
        {"the higher sequence", 2, early, 1, late, true},
        {"their higher sequence", 1, late, 2, early, false},
        {"the same sequence, the later change", 1, late, 1, early, true},
        {"the same sequence, their later change", 1, early, 1, late, false},
        {"a change of unknown time is the earliest", 1, QDateTime(), 1, early, false},
        {"theirs of unknown time", 1, early, 1, QDateTime(), true},
        {"a tie", 1, early, 1, early, true},
        {"a tie of unknown times", 0, QDateTime(), 0, QDateTime(), true},
    };
    for (const auto& c : cases) {
        TAppointment ours = Item(QStringLiteral("u"), QStringLiteral("ours"));
        ours.Sequence = c.oursSequence;
        ours.LastModified = c.oursModified;
        TAppointment theirs = Item(QStringLiteral("u"), QStringLiteral("theirs"));
        theirs.Sequence = c.theirsSequence;
        theirs.LastModified = c.theirsModified;
        EXPECT_EQ(OursWins(ours, theirs), c.oursWin) << c.what;
    }
}

TEST(AgendaMerge, TheLoserIsKeptAsACopyOfItsOwn)
{
    const QDateTime original(QDate(2026, 12, 14), QTime(10, 0), Paris);
    TAppointment base = Item(QStringLiteral("s@velmo"), QStringLiteral("Réunion"));
    base.Start = original.addSecs(3600);
    base.End = base.Start.addSecs(3600);
    base.RecurrenceId = original;
    TAppointment ours = base, theirs = base;
    ours.Location = QStringLiteral("Salle 1");
    theirs.Location = QStringLiteral("Salle 2");
    theirs.Sequence = 4;

    // The series, as both sides still have it.
    TAppointment series = Item(QStringLiteral("s@velmo"), QStringLiteral("Réunion"));
    series.Recurrence.Kind = TRecurrenceKind::Weekly;

    TAgendaContent oursContent, theirsContent;
    Put(oursContent, series, true);
    Put(oursContent, ours, false);
    Put(theirsContent, series, true);
    Put(theirsContent, theirs, true);
    theirsContent.Kept.Blocks = {"BEGIN:VTODO\r\nEND:VTODO\r\n"};
    const TAgendaMerge merge = MergeAgendas(oursContent,
                                            {{AppointmentKey(series), ContentHash(SourceOf(series))},
                                             {AppointmentKey(base), ContentHash(SourceOf(base))}},
                                            theirsContent);

    ASSERT_EQ(merge.Content.Appointments.size(), 3);
    EXPECT_EQ(merge.Content.Appointments[0], series);
    const TAppointment& winner = merge.Content.Appointments[1];
    const TAppointment& copy = merge.Content.Appointments[2];
    EXPECT_EQ(winner, theirs);
    EXPECT_EQ(merge.Content.Texts.value(AppointmentKey(theirs)).Source, SourceOf(theirs));
    EXPECT_EQ(copy.Caption, QStringLiteral("Réunion (conflit)"));
    EXPECT_EQ(copy.Location, QStringLiteral("Salle 1"));
    EXPECT_NE(copy.Uid, ours.Uid);
    EXPECT_TRUE(copy.Uid.endsWith(QStringLiteral("@velmo")));
    EXPECT_FALSE(copy.IsOverride()) << "an overridden occurrence's copy stands alone";
    EXPECT_EQ(copy.Start, ours.Start);
    EXPECT_TRUE(merge.Content.Texts.value(AppointmentKey(copy)).Source.isEmpty());
    EXPECT_EQ(merge.Copies, QStringList{"Réunion (conflit)"});
    EXPECT_EQ(merge.Content.Kept.Blocks, theirsContent.Kept.Blocks);
}

// A change of the reminders alone is a change: taken from the side that made it, and made apart on
// both sides a conflict, whose copy keeps its own reminders.
TEST(AgendaMerge, RemindersGoWithTheirAppointment)
{
    const TReminder weekBefore{TTrigger::FromStart, -7 * 86400, {}, "BEGIN:VALARM\r\nTRIGGER:-P1W\r\nEND:VALARM\r\n"};
    const TReminder dayBefore{TTrigger::FromStart, -86400, {}, "BEGIN:VALARM\r\nTRIGGER:-P1D\r\nEND:VALARM\r\n"};
    const TAppointment base = Item(QStringLiteral("u@velmo"), QStringLiteral("Réunion"));
    const TAgendaBase seen{{AppointmentKey(base), ContentHash(SourceOf(base))}};
    TAppointment theirs = base;
    theirs.Reminders = {weekBefore};
    theirs.Sequence = 1;
    TAgendaContent theirsContent;
    Put(theirsContent, theirs, true);

    TAgendaContent unchanged;
    Put(unchanged, base, true);
    const TAgendaMerge taken = MergeAgendas(unchanged, seen, theirsContent);
    ASSERT_EQ(taken.Content.Appointments.size(), 1);
    EXPECT_EQ(taken.Content.Appointments[0].Reminders, QList<TReminder>{weekBefore});
    EXPECT_EQ(taken.Taken, 1);

    TAppointment ours = base;
    ours.Reminders = {dayBefore};
    TAgendaContent changed;
    Put(changed, ours, false);
    const TAgendaMerge conflict = MergeAgendas(changed, seen, theirsContent);
    ASSERT_EQ(conflict.Content.Appointments.size(), 2);
    EXPECT_EQ(conflict.Content.Appointments[0], theirs);
    EXPECT_EQ(conflict.Content.Appointments[1].Caption, QStringLiteral("Réunion (conflit)"));
    EXPECT_EQ(conflict.Content.Appointments[1].Reminders, QList<TReminder>{dayBefore});
}

// The series deleted here while one of its occurrences changed there: that occurrence is kept as an
// appointment of its own, not as an occurrence of a series that is gone.
TEST(AgendaMerge, AnOccurrenceWhoseSeriesIsGoneStandsAlone)
{
    TAppointment series = Item(QStringLiteral("s@velmo"), QStringLiteral("Cours"));
    series.Recurrence.Kind = TRecurrenceKind::Weekly;
    TAppointment occurrence = Item(QStringLiteral("s@velmo"), QStringLiteral("Cours"));
    occurrence.RecurrenceId = occurrence.Start.addDays(7);
    occurrence.Start = occurrence.RecurrenceId.addSecs(1800);
    occurrence.End = occurrence.Start.addSecs(3600);
    TAppointment moved = occurrence;
    moved.Location = QStringLiteral("Gymnase");

    TAgendaContent theirs;
    Put(theirs, series, true);
    Put(theirs, moved, true);
    const TAgendaMerge merge = MergeAgendas({},
                                            {{AppointmentKey(series), ContentHash(SourceOf(series))},
                                             {AppointmentKey(occurrence), ContentHash(SourceOf(occurrence))}},
                                            theirs);
    ASSERT_EQ(merge.Content.Appointments.size(), 1);
    const TAppointment& alone = merge.Content.Appointments[0];
    EXPECT_FALSE(alone.IsOverride());
    EXPECT_NE(alone.Uid, series.Uid);
    EXPECT_EQ(alone.Caption, QStringLiteral("Cours (conflit)"));
    EXPECT_EQ(alone.Location, QStringLiteral("Gymnase"));
    EXPECT_EQ(alone.Start, moved.Start);
    EXPECT_EQ(merge.Copies, QStringList{"Cours (conflit)"});
    EXPECT_TRUE(merge.OursKept);
}

} // namespace
} // namespace velmo
