#pragma once
// The day panel's part in the day view, played without widgets: the picked day, and what the
// refresh and the pages write back to the panel.
#include "app/shell/day_view_controller.h"

namespace velmo {

class TFakeDayPickers : public TDayPickers {
public:
    TDateTime GetPickedDate() const override { return picked; }
    void ShowGregorianDate(TDateTime date) override { picked = date; }
    void ShowDayAndMonth(int day, int month) override
    {
        int year = 0, oldMonth = 0, oldDay = 0;
        DecodeCivilDate(picked, year, oldMonth, oldDay);
        picked = EncodeCivilDate(year, month, day);
    }
    void upDateJewishDate(TDateTime) override { ++refreshes; }
    void ChangeHebrewDate() override { ++hebrewChanges; }
    void ShowHeaderFields(TDateTime date) override { headerDate = date; }
    void ShowDayText(const QString& text) override { dayText = text; }

    TDateTime picked = 0;
    int refreshes = 0; // one for each refresh that ran
    int hebrewChanges = 0;
    TDateTime headerDate = 0;
    QString dayText;
};

} // namespace velmo
