// Opening, deleting and labelling appointments, and the question each change to an occurrence of
// a series asks first.
#include "agenda/alarm_labels.h"
#include "agenda/ui/scheduler_fixture.h"

namespace velmo {
namespace {

const QString ChangeQuestion = QStringLiteral("Modifier cette occurrence ou toute la série ?");
const QString DeleteQuestion = QStringLiteral("Supprimer cette occurrence ou toute la série ?");
const QDateTime FirstOccurrence = At(2026, 12, 14, 10);

TEST_F(SchedulerTest, MovingOrResizingAnOccurrenceOfASeriesChangesItAloneOrTheSeries)
{
    struct Case {
        const char* name;
        bool resize;
        TOccurrenceChoice choice;
        QDateTime seriesStart, seriesEnd;
        QDateTime aloneStart, aloneEnd; // invalid: no changed occurrence
    };
    const Case cases[] = {
        {"move the occurrence", false, TOccurrenceChoice::Occurrence, At(2026, 12, 14, 10), At(2026, 12, 14, 11),
         At(2026, 12, 14, 12), At(2026, 12, 14, 13)},
        {"move the series", false, TOccurrenceChoice::Series, At(2026, 12, 14, 12), At(2026, 12, 14, 13), {}, {}},
        {"cancel the move", false, TOccurrenceChoice::Cancel, At(2026, 12, 14, 10), At(2026, 12, 14, 11), {}, {}},
        {"resize the occurrence", true, TOccurrenceChoice::Occurrence, At(2026, 12, 14, 10), At(2026, 12, 14, 11),
         At(2026, 12, 14, 10), At(2026, 12, 14, 12)},
        {"resize the series", true, TOccurrenceChoice::Series, At(2026, 12, 14, 10), At(2026, 12, 14, 12), {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        const QString uid = AddWeeklySeries();
        choice = c.choice;
        scheduler->SetActiveView(TSchedulerViewKind::Day);
        if (c.resize)
            Drag(QPoint(Slot(0, 600).x(), MinuteY(Grid(), 660) - 3), QPoint(Slot(0, 600).x(), MinuteY(Grid(), 720)));
        else
            Drag(Slot(0, 600), Slot(0, 720));
        EXPECT_EQ(questions, QStringList{ChangeQuestion});
        const TAppointment* series = storage.Find(uid);
        ASSERT_NE(series, nullptr);
        EXPECT_EQ(series->Start, c.seriesStart);
        EXPECT_EQ(series->End, c.seriesEnd);
        EXPECT_TRUE(series->IsRecurring());
        const TAppointment* alone = storage.Find(uid, FirstOccurrence);
        ASSERT_EQ(alone != nullptr, c.aloneStart.isValid());
        if (alone) {
            EXPECT_EQ(alone->Start, c.aloneStart);
            EXPECT_EQ(alone->End, c.aloneEnd);
            EXPECT_FALSE(alone->IsRecurring());
        }
    }
}

TEST_F(SchedulerTest, OpensAnOccurrenceAloneOrTheWholeSeries)
{
    struct Case {
        const char* name;
        bool byKey; // Enter on the selected occurrence, else a double-click
        TOccurrenceChoice choice;
        TEditOutcome outcome;
        QString seriesCaption; // empty: no series left
        QString aloneCaption;  // empty: no changed occurrence
    };
    const Case cases[] = {
        {"the occurrence, saved", false, TOccurrenceChoice::Occurrence, TEditOutcome::Saved, "Cours", "Saisi"},
        {"the series, saved", true, TOccurrenceChoice::Series, TEditOutcome::Saved, "Saisi", ""},
        {"the series, deleted", false, TOccurrenceChoice::Series, TEditOutcome::Deleted, "", ""},
        {"the occurrence, deleted", true, TOccurrenceChoice::Occurrence, TEditOutcome::Deleted, "Cours", ""},
        {"the occurrence, cancelled", false, TOccurrenceChoice::Occurrence, TEditOutcome::Cancelled, "Cours", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        const QString uid = AddWeeklySeries();
        choice = c.choice;
        editOutcome = c.outcome;
        if (c.byKey) {
            Click(Slot(0, 600));
            QTest::keyClick(view, Qt::Key_Return);
        } else {
            DoubleClick(Slot(0, 600));
        }
        EXPECT_EQ(questions, QStringList{ChangeQuestion});
        ASSERT_EQ(edited.size(), 1);
        const bool alone = c.choice == TOccurrenceChoice::Occurrence;
        EXPECT_EQ(editedAlone[0], alone);
        EXPECT_EQ(edited[0].IsRecurring(), !alone);
        EXPECT_EQ(edited[0].RecurrenceId, alone ? FirstOccurrence : QDateTime());
        EXPECT_EQ(edited[0].Uid, uid);

        const TAppointment* series = storage.Find(uid);
        EXPECT_EQ(series ? series->Caption : QString(), c.seriesCaption);
        const TAppointment* changed = storage.Find(uid, FirstOccurrence);
        EXPECT_EQ(changed ? changed->Caption : QString(), c.aloneCaption);
    }

    Reset();
    const QString uid = AddWeeklySeries();
    choice = TOccurrenceChoice::Cancel;
    DoubleClick(Slot(0, 600));
    EXPECT_EQ(questions, QStringList{ChangeQuestion});
    EXPECT_TRUE(edited.isEmpty());
}

TEST_F(SchedulerTest, DeletesWithTheKeyOrTheMenuAfterConfirmation)
{
    struct Case {
        const char* name;
        bool series;
        bool byMenu;
        int answer;
        TOccurrenceChoice choice;
        bool seriesOrSingleKept;
    };
    const Case cases[] = {
        {"single, key, No", false, false, IDNO, TOccurrenceChoice::Cancel, true},
        {"single, key, Yes", false, false, IDYES, TOccurrenceChoice::Cancel, false},
        {"single, menu, Yes", false, true, IDYES, TOccurrenceChoice::Cancel, false},
        {"series, menu, the series", true, true, IDNO, TOccurrenceChoice::Series, false},
        {"series, key, the occurrence", true, false, IDNO, TOccurrenceChoice::Occurrence, true},
        {"series, key, cancelled", true, false, IDYES, TOccurrenceChoice::Cancel, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        const QString uid = c.series ? AddWeeklySeries() : Add(QStringLiteral("Réunion"), At(2026, 12, 14, 10), At(2026, 12, 14, 11));
        answer = c.answer;
        choice = c.choice;
        if (c.byMenu) {
            ChooseInMenu(Slot(0, 600), {QStringLiteral("&Supprimer")});
        } else {
            Click(Slot(0, 600));
            QTest::keyClick(view, Qt::Key_Delete);
        }
        EXPECT_EQ(messages, c.series ? QStringList() : QStringList{QStringLiteral("Supprimer ce rendez-vous ?")});
        EXPECT_EQ(questions, c.series ? QStringList{DeleteQuestion} : QStringList());
        EXPECT_EQ(storage.Find(uid) != nullptr, c.seriesOrSingleKept);
        EXPECT_EQ(storage.Find(uid, FirstOccurrence), nullptr);
    }
}

TEST_F(SchedulerTest, TheMenuSetsTheAlarmLabelAndTheAvailability)
{
    const QString single = Add(QStringLiteral("Réunion"), At(2026, 12, 14, 10), At(2026, 12, 14, 11));
    struct Step {
        QStringList path;
        QStringList ticked;
        std::optional<TRgb> label;
        TAvailability state;
    };
    const Step steps[] = {
        {{"&Alarme", "30 min avant"}, {"Aucune alarme"}, 0xA4DE64, TAvailability::Busy},
        {{"&Alarme", "à midi"}, {"30 min avant"}, 0xC4A6F4, TAvailability::Busy},
        {{"&Disponibilité", "Sorti"}, {"Occupé"}, 0xC4A6F4, TAvailability::OutOfOffice},
        {{"&Alarme", "Aucune alarme"}, {"à midi"}, std::nullopt, TAvailability::OutOfOffice},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.path.join(" > ").toStdString());
        EXPECT_EQ(ChooseInMenu(Slot(0, 600), step.path), step.ticked);
        EXPECT_EQ(storage.Find(single)->LabelColor, step.label);
        EXPECT_EQ(storage.Find(single)->State, step.state);
    }
    EXPECT_TRUE(questions.isEmpty());

    Reset();
    const QString series = AddWeeklySeries();
    ChooseInMenu(Slot(0, 600), {QStringLiteral("&Alarme"), AlarmLabels()[4].Caption});
    EXPECT_EQ(questions, QStringList{ChangeQuestion});
    EXPECT_EQ(storage.Find(series)->LabelColor, std::nullopt);
    ASSERT_NE(storage.Find(series, FirstOccurrence), nullptr);
    EXPECT_EQ(storage.Find(series, FirstOccurrence)->LabelColor, AlarmLabels()[4].Color);
}

} // namespace
} // namespace velmo
