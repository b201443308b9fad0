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
        const char* Name;
        bool Resize;
        TOccurrenceChoice Choice;
        QDateTime SeriesStart, SeriesEnd;
        QDateTime AloneStart, AloneEnd; // invalid: no changed occurrence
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
        SCOPED_TRACE(c.Name);
        Reset();
        const QString uid = AddWeeklySeries();
        choice = c.Choice;
        scheduler->SetActiveView(TSchedulerViewKind::Day);
        if (c.Resize)
            Drag(QPoint(Slot(0, 600).x(), MinuteY(Grid(), 660) - 3), QPoint(Slot(0, 600).x(), MinuteY(Grid(), 720)));
        else
            Drag(Slot(0, 600), Slot(0, 720));
        EXPECT_EQ(questions, QStringList{ChangeQuestion});
        const TAppointment* series = storage.Find(uid);
        ASSERT_NE(series, nullptr);
        EXPECT_EQ(series->Start, c.SeriesStart);
        EXPECT_EQ(series->End, c.SeriesEnd);
        EXPECT_TRUE(series->IsRecurring());
        const TAppointment* alone = storage.Find(uid, FirstOccurrence);
        ASSERT_EQ(alone != nullptr, c.AloneStart.isValid());
        if (alone) {
            EXPECT_EQ(alone->Start, c.AloneStart);
            EXPECT_EQ(alone->End, c.AloneEnd);
            EXPECT_FALSE(alone->IsRecurring());
        }
    }
}

TEST_F(SchedulerTest, OpensAnOccurrenceAloneOrTheWholeSeries)
{
    struct Case {
        const char* Name;
        bool ByKey; // Enter on the selected occurrence, else a double-click
        TOccurrenceChoice Choice;
        TEditOutcome Outcome;
        QString SeriesCaption; // empty: no series left
        QString AloneCaption;  // empty: no changed occurrence
    };
    const Case cases[] = {
        {"the occurrence, saved", false, TOccurrenceChoice::Occurrence, TEditOutcome::Saved, "Cours", "Saisi"},
        {"the series, saved", true, TOccurrenceChoice::Series, TEditOutcome::Saved, "Saisi", ""},
        {"the series, deleted", false, TOccurrenceChoice::Series, TEditOutcome::Deleted, "", ""},
        {"the occurrence, deleted", true, TOccurrenceChoice::Occurrence, TEditOutcome::Deleted, "Cours", ""},
        {"the occurrence, cancelled", false, TOccurrenceChoice::Occurrence, TEditOutcome::Cancelled, "Cours", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Reset();
        const QString uid = AddWeeklySeries();
        choice = c.Choice;
        editOutcome = c.Outcome;
        if (c.ByKey) {
            Click(Slot(0, 600));
            QTest::keyClick(view, Qt::Key_Return);
        } else {
            DoubleClick(Slot(0, 600));
        }
        EXPECT_EQ(questions, QStringList{ChangeQuestion});
        ASSERT_EQ(edited.size(), 1);
        const bool alone = c.Choice == TOccurrenceChoice::Occurrence;
        EXPECT_EQ(editedAlone[0], alone);
        EXPECT_EQ(edited[0].IsRecurring(), !alone);
        EXPECT_EQ(edited[0].RecurrenceId, alone ? FirstOccurrence : QDateTime());
        EXPECT_EQ(edited[0].Uid, uid);

        const TAppointment* series = storage.Find(uid);
        EXPECT_EQ(series ? series->Caption : QString(), c.SeriesCaption);
        const TAppointment* changed = storage.Find(uid, FirstOccurrence);
        EXPECT_EQ(changed ? changed->Caption : QString(), c.AloneCaption);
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
        const char* Name;
        bool Series;
        bool ByMenu;
        int Answer;
        TOccurrenceChoice Choice;
        bool SeriesOrSingleKept;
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
        SCOPED_TRACE(c.Name);
        Reset();
        const QString uid = c.Series ? AddWeeklySeries() : Add(QStringLiteral("Réunion"), At(2026, 12, 14, 10), At(2026, 12, 14, 11));
        answer = c.Answer;
        choice = c.Choice;
        if (c.ByMenu) {
            ChooseInMenu(Slot(0, 600), {QStringLiteral("&Supprimer")});
        } else {
            Click(Slot(0, 600));
            QTest::keyClick(view, Qt::Key_Delete);
        }
        EXPECT_EQ(messages, c.Series ? QStringList() : QStringList{QStringLiteral("Supprimer ce rendez-vous ?")});
        EXPECT_EQ(questions, c.Series ? QStringList{DeleteQuestion} : QStringList());
        EXPECT_EQ(storage.Find(uid) != nullptr, c.SeriesOrSingleKept);
        EXPECT_EQ(storage.Find(uid, FirstOccurrence), nullptr);
    }
}

TEST_F(SchedulerTest, TheMenuSetsTheAlarmLabelAndTheAvailability)
{
    const QString single = Add(QStringLiteral("Réunion"), At(2026, 12, 14, 10), At(2026, 12, 14, 11));
    struct Step {
        QStringList Path;
        QStringList Ticked;
        std::optional<TRgb> Label;
        TAvailability State;
    };
    const Step steps[] = {
        {{"&Alarme", "30 min avant"}, {"Aucune alarme"}, 0xA4DE64, TAvailability::Busy},
        {{"&Alarme", "à midi"}, {"30 min avant"}, 0xC4A6F4, TAvailability::Busy},
        {{"&Disponibilité", "Sorti"}, {"Occupé"}, 0xC4A6F4, TAvailability::OutOfOffice},
        {{"&Alarme", "Aucune alarme"}, {"à midi"}, std::nullopt, TAvailability::OutOfOffice},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Path.join(" > ").toStdString());
        EXPECT_EQ(ChooseInMenu(Slot(0, 600), step.Path), step.Ticked);
        EXPECT_EQ(storage.Find(single)->LabelColor, step.Label);
        EXPECT_EQ(storage.Find(single)->State, step.State);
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

// Reminders that no label gives are a ticked entry of their own, which changes nothing when chosen;
// a label chosen replaces them.
TEST_F(SchedulerTest, TheMenuSaysTheRemindersAndALabelReplacesThem)
{
    TAppointment item;
    item.Caption = QStringLiteral("Concert");
    item.Start = At(2026, 12, 14, 10);
    item.End = At(2026, 12, 14, 11);
    item.LabelColor = AlarmLabels()[6].Color;
    item.Reminders = {{TTrigger::FromStart, -7 * 86400, {}, "BEGIN:VALARM\r\nTRIGGER:-P1W\r\nEND:VALARM\r\n"},
                      {TTrigger::At, 0, QDateTime(QDate(2027, 3, 12), QTime(8, 0), QTimeZone::utc()), {}}};
    const QString uid = storage.Add(item);
    const int sequence = storage.Find(uid)->Sequence;
    const QString custom = QStringLiteral("Personnalisé : 1 semaine avant ; le 12 mars 2027 à 09:00");

    EXPECT_EQ(ChooseInMenu(Slot(0, 600), {QStringLiteral("&Alarme"), custom}), QStringList{custom});
    EXPECT_EQ(storage.Find(uid)->Reminders, item.Reminders);
    EXPECT_EQ(storage.Find(uid)->Sequence, sequence);

    EXPECT_EQ(ChooseInMenu(Slot(0, 600), {QStringLiteral("&Alarme"), QStringLiteral("1 h avant")}),
              QStringList{custom});
    EXPECT_TRUE(storage.Find(uid)->Reminders.isEmpty());
    EXPECT_EQ(storage.Find(uid)->LabelColor, AlarmLabels()[4].Color);
    EXPECT_EQ(ChooseInMenu(Slot(0, 600), {QStringLiteral("&Alarme"), QStringLiteral("à midi")}),
              QStringList{QStringLiteral("1 h avant")});
    EXPECT_TRUE(questions.isEmpty());
}

} // namespace
} // namespace velmo
