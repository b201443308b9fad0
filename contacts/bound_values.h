#pragma once
// The value rules of each kind of bound control: what a control gives to a stored row, how it
// shows a row's value and how it is emptied.
#include "contacts/bound_controls.h"

#include <QString>

namespace velmo {

// A text field's text, a memo's lines joined by CR LF, "1" or "0" for a check box, a list-only
// combo box's selected item (empty when none), a free combo box's text; empty for other kinds.
QString ControlValue(const TBoundControl* control);
// Text fields and free combo boxes take the value as text; a check box is checked exactly when the
// value is "1"; a list-only combo box selects the item equal to the value ignoring case, or none.
// Other kinds are left alone.
void ShowControlValue(TBoundControl* control, const QString& value);
// Text fields are emptied; a combo box selects its first item, and a free one then gets an empty
// text; check boxes and other kinds are left alone.
void ClearControl(TBoundControl* control);

} // namespace velmo
