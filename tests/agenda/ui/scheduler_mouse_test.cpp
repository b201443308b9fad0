// Creating, moving and resizing appointments with the mouse, in each kind of view.
#include "agenda/ui/scheduler_fixture.h"

namespace velmo {
namespace {

TEST_F(SchedulerTest, CreatesAnAppointmentWhereTheUserDoubleClicksOrDrags)
{
    struct Case {
        const char* Name;
        TSchedulerViewKind View;
        std::function<void()> gesture;
        QDateTime Start;
        QDateTime End;
        bool AllDay;
    };
    const Case cases[] = {
        {"double-click on 10:00", TSchedulerViewKind::Day, [&] { DoubleClick(Slot(0, 600)); },
         At(2026, 12, 14, 10), At(2026, 12, 14, 10, 30), false},
        {"drag from 10:00 to 11:30", TSchedulerViewKind::Day, [&] { Drag(Slot(0, 600), Slot(0, 690)); },
         At(2026, 12, 14, 10), At(2026, 12, 14, 12), false},
        {"drag from 11:30 up to 10:00", TSchedulerViewKind::Day, [&] { Drag(Slot(0, 690), Slot(0, 600)); },
         At(2026, 12, 14, 10), At(2026, 12, 14, 12), false},
        {"drag from Tuesday to Wednesday", TSchedulerViewKind::Week, [&] { Drag(Slot(1, 540), Slot(2, 570)); },
         At(2026, 12, 15, 9), At(2026, 12, 16, 10), false},
        {"double-click in the all-day strip", TSchedulerViewKind::Week, [&] { DoubleClick(AllDayPoint(Grid(), 3)); },
         At(2026, 12, 17), At(2026, 12, 18), true},
        {"double-click on a day of the month", TSchedulerViewKind::Month, [&] { DoubleClick(Cell(17)); },
         At(2026, 12, 17), At(2026, 12, 18), true},
        {"drag over three days of the multi-week view", TSchedulerViewKind::MultiWeek, [&] { Drag(Cell(1), Cell(3)); },
         At(2026, 12, 15), At(2026, 12, 18), true},
        {"menu of a free slot", TSchedulerViewKind::Day,
         [&] { ChooseInMenu(Slot(0, 840), {QStringLiteral("&Nouveau rendez-vous")}); }, At(2026, 12, 14, 14),
         At(2026, 12, 14, 14, 30), false},
        {"menu of a free slot, whole day", TSchedulerViewKind::Week,
         [&] { ChooseInMenu(Slot(2, 840), {QStringLiteral("Nouveau rendez-vous sur la &journée")}); }, At(2026, 12, 16),
         At(2026, 12, 17), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Reset();
        scheduler->SetActiveView(c.View);
        c.gesture();
        ASSERT_EQ(edited.size(), 1);
        EXPECT_EQ(edited[0].Start, c.Start);
        EXPECT_EQ(edited[0].End, c.End);
        EXPECT_EQ(edited[0].AllDay, c.AllDay);
        EXPECT_FALSE(editedAlone[0]);
        ASSERT_EQ(storage.Appointments().size(), 1);
        EXPECT_EQ(storage.Appointments()[0].Caption, QStringLiteral("Saisi"));
        EXPECT_EQ(storage.Appointments()[0].Start, c.Start);
    }

    Reset();
    scheduler->SetActiveView(TSchedulerViewKind::Day);
    Click(Slot(0, 600)); // a click alone opens nothing
    EXPECT_TRUE(edited.isEmpty());
    editOutcome = TEditOutcome::Cancelled;
    DoubleClick(Slot(0, 600));
    EXPECT_EQ(edited.size(), 1);
    EXPECT_TRUE(storage.Appointments().isEmpty());
}

TEST_F(SchedulerTest, MovesAndResizesWithTheMouse)
{
    const auto bottomEdge = [&](int day, int minute) { return QPoint(Slot(day, minute).x(), MinuteY(Grid(), minute) - 3); };
    struct Case {
        const char* Name;
        TSchedulerViewKind View;
        std::function<void()> gesture;
        QString Caption;
        QDateTime Start;
        QDateTime End;
    };
    const Case cases[] = {
        {"two hours later", TSchedulerViewKind::Day, [&] { Drag(Slot(0, 600), Slot(0, 720)); }, QStringLiteral("Réunion"),
         At(2026, 12, 14, 12), At(2026, 12, 14, 13)},
        {"21 minutes later, snapped to the quarter", TSchedulerViewKind::Day,
         [&] { Drag(Slot(0, 600), Slot(0, 600) + QPoint(0, 14)); }, QStringLiteral("Réunion"), At(2026, 12, 14, 10, 15),
         At(2026, 12, 14, 11, 15)},
        {"to Wednesday 14:00", TSchedulerViewKind::Week, [&] { Drag(Slot(0, 600), Slot(2, 840)); },
         QStringLiteral("Réunion"), At(2026, 12, 16, 14), At(2026, 12, 16, 15)},
        {"bottom edge down to 12:00", TSchedulerViewKind::Day,
         [&] { Drag(bottomEdge(0, 660), QPoint(Slot(0, 0).x(), MinuteY(Grid(), 720))); }, QStringLiteral("Réunion"),
         At(2026, 12, 14, 10), At(2026, 12, 14, 12)},
        {"bottom edge above the start keeps a quarter", TSchedulerViewKind::Day,
         [&] { Drag(bottomEdge(0, 660), Slot(0, 540)); }, QStringLiteral("Réunion"), At(2026, 12, 14, 10),
         At(2026, 12, 14, 10, 15)},
        {"three days later in the month (under the lane of the all-day bar)", TSchedulerViewKind::Month,
         [&] { Drag(CellLine(14, 1), CellLine(17, 1)); },
         QStringLiteral("Réunion"), At(2026, 12, 17, 10), At(2026, 12, 17, 11)},
        {"all-day, two days later in the strip", TSchedulerViewKind::Week,
         [&] { Drag(AllDayPoint(Grid(), 1), AllDayPoint(Grid(), 3)); }, QStringLiteral("Congrès"), At(2026, 12, 17),
         At(2026, 12, 18)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Reset();
        Add(QStringLiteral("Réunion"), At(2026, 12, 14, 10), At(2026, 12, 14, 11));
        Add(QStringLiteral("Congrès"), At(2026, 12, 15), At(2026, 12, 16), true);
        scheduler->SetActiveView(c.View);
        c.gesture();
        EXPECT_TRUE(questions.isEmpty());
        EXPECT_TRUE(edited.isEmpty());
        ASSERT_EQ(storage.Appointments().size(), 2);
        for (const TAppointment& item : storage.Appointments())
            if (item.Caption == c.Caption) {
                EXPECT_EQ(item.Start, c.Start);
                EXPECT_EQ(item.End, c.End);
            }
    }
}

TEST_F(SchedulerTest, AMovedOrResizedAppointmentKeepsItsOwnZone)
{
    const QDateTime utcStart(QDate(2026, 12, 14), QTime(9, 0), QTimeZone::utc()); // 10:00 in Paris
    scheduler->SetActiveView(TSchedulerViewKind::Day);
    const auto stored = [&] {
        EXPECT_EQ(storage.Appointments().size(), 1);
        return storage.Appointments().value(0);
    };

    Add(QStringLiteral("En UTC"), utcStart, utcStart.addSecs(3600));
    Drag(Slot(0, 600), Slot(0, 720));
    EXPECT_EQ(stored().Start, At(2026, 12, 14, 12));
    EXPECT_EQ(stored().Start.timeZone(), QTimeZone::utc());
    EXPECT_EQ(stored().End.timeZone(), QTimeZone::utc());

    Reset();
    Add(QStringLiteral("En UTC"), utcStart, utcStart.addSecs(3600));
    Drag(QPoint(Slot(0, 660).x(), MinuteY(Grid(), 660) - 3), QPoint(Slot(0, 0).x(), MinuteY(Grid(), 720)));
    EXPECT_EQ(stored().End, At(2026, 12, 14, 12));
    EXPECT_EQ(stored().End.timeZone(), QTimeZone::utc());
}

} // namespace
} // namespace velmo
