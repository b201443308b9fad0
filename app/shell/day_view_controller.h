#pragma once
// The day view of the main window: it owns the order in which one refresh runs the steps of the
// day panel, the almanac tab and the celebrations tab, and the Updating guard around it. Pages
// reach it as a DayView; each page plays its part through one of the three roles below.
#include "app/shell/app_state.h"
#include "app/shell/day_view.h"

namespace velmo {

// The day panel: the Gregorian and Hebrew pickers, the header fields and the day's text.
class TDayPickers {
public:
    virtual ~TDayPickers() = default;
    virtual TDateTime GetPickedDate() const = 0;
    virtual void ShowGregorianDate(TDateTime date) = 0;
    virtual void ShowDayAndMonth(int day, int month) = 0;
    virtual void upDateJewishDate(TDateTime date) = 0;
    virtual void ChangeHebrewDate() = 0;
    virtual void ShowHeaderFields(TDateTime date) = 0;
    virtual void ShowDayText(const QString& text) = 0;
};

// The almanac tab's day fields.
class TAlmanacFields {
public:
    virtual ~TAlmanacFields() = default;
    virtual void UpdateZodiac(TDateTime date) = 0;
    virtual void ShowMoonFields(TDateTime date) = 0;
    virtual void ShowSunFields(TDateTime date) = 0;
};

// The celebrations of the day: the year list, the day's text and the header fields.
class TCelebrationFields {
public:
    virtual ~TCelebrationFields() = default;
    virtual void AddVELMO(TDateTime date) = 0;
};

class TDayViewController final : public DayView {
public:
    explicit TDayViewController(AppState& state) : state_(state) {}

    // The pickers are needed before the first refresh; a missing tab is left out of it.
    void Attach(TDayPickers* pickers, TAlmanacFields* almanac, TCelebrationFields* celebrations);

    // The refresh: unless Updating is set, SelectedDate := the picked day (an impossible entry
    // ends it silently), then in this order UpdateZodiac, upDateJewishDate, ShowMoonFields,
    // ShowSunFields and AddVELMO. Updating is cleared also when a step fails; the error goes on.
    void SetDate() override;
    void ShowGregorianDate(TDateTime date) override;
    void ShowDayAndMonth(int day, int month) override;
    TDateTime GetPickedDate() const override;
    void RevertImpossiblePickers() override;
    void ChangeHebrewDate() override;
    void ShowHeaderFields(TDateTime date) override;
    void ShowDayText(const QString& text) override;

private:
    AppState& state_;
    TDayPickers* pickers_ = nullptr;
    TAlmanacFields* almanac_ = nullptr;
    TCelebrationFields* celebrations_ = nullptr;
};

} // namespace velmo
