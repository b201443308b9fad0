#pragma once
// The day view as the pages see it: the one refresh routine and the day panel's pickers, header
// fields and day text. A page asks another page for something only through this interface.
#include "astro/calendar.h"

#include <QString>

namespace velmo {

class DayView {
public:
    virtual ~DayView() = default;
    // Recomputes everything shown for the picked day (does nothing while Updating is set).
    virtual void SetDate() = 0;
    // Writes the Gregorian pickers (day, month, then year).
    virtual void ShowGregorianDate(TDateTime date) = 0;
    // Writes the day and month pickers only, without a refresh; the year stays as it is. A day that
    // year does not have (29 February of a common year) leaves the pickers on the page's day.
    virtual void ShowDayAndMonth(int day, int month) = 0;
    // The date held by the Gregorian pickers; throws EConvertError when they hold none.
    virtual TDateTime GetPickedDate() const = 0;
    // When the Gregorian pickers hold no date, shows the page's day (SelectedDate) in them again,
    // without a refresh.
    virtual void RevertImpossiblePickers() = 0;
    // Takes the Hebrew pickers as the new day.
    virtual void ChangeHebrewDate() = 0;
    // The weekday, Julian day and week fields of the date.
    virtual void ShowHeaderFields(TDateTime date) = 0;
    // The day's text (lines ended by LF).
    virtual void ShowDayText(const QString& text) = 0;
};

} // namespace velmo
