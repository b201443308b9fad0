#include "app/shell/day_view_controller.h"

#include "common/flag_guard.h"
#include "common/errors/error.h"

namespace velmo {

void TDayViewController::Attach(TDayPickers* pickers, TAlmanacFields* almanac, TCelebrationFields* celebrations)
{
    pickers_ = pickers;
    almanac_ = almanac;
    celebrations_ = celebrations;
}

void TDayViewController::SetDate()
{
    if (state_.Updating || !pickers_)
        return;
    const TFlagGuard guard(state_.Updating);
    try {
        state_.SelectedDate = pickers_->GetPickedDate();
    } catch (const EConvertError&) {
        return;
    }
    const TDateTime date = state_.SelectedDate;
    if (almanac_)
        almanac_->UpdateZodiac(date);
    pickers_->upDateJewishDate(date);
    if (almanac_) {
        almanac_->ShowMoonFields(date);
        almanac_->ShowSunFields(date);
    }
    if (celebrations_)
        celebrations_->AddVELMO(date);
}

void TDayViewController::ShowGregorianDate(TDateTime date) { pickers_->ShowGregorianDate(date); }

void TDayViewController::ShowDayAndMonth(int day, int month)
{
    pickers_->ShowDayAndMonth(day, month);
    RevertImpossiblePickers();
}

TDateTime TDayViewController::GetPickedDate() const { return pickers_->GetPickedDate(); }

void TDayViewController::RevertImpossiblePickers()
{
    try {
        pickers_->GetPickedDate();
    } catch (const EConvertError&) {
        const TFlagGuard guard(state_.Updating);
        pickers_->ShowGregorianDate(state_.SelectedDate);
    }
}

void TDayViewController::ChangeHebrewDate() { pickers_->ChangeHebrewDate(); }

void TDayViewController::ShowHeaderFields(TDateTime date) { pickers_->ShowHeaderFields(date); }

void TDayViewController::ShowDayText(const QString& text) { pickers_->ShowDayText(text); }

} // namespace velmo
