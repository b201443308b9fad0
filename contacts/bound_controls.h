#pragma once
// The edit controls a table row is shown in and read from, as the table sees them: one small
// interface per kind of control, each with the value rules of its kind. The page wraps its widgets
// in them; tests use plain objects.
#include <QString>
#include <QStringList>

namespace velmo {

class TBoundControl {
public:
    virtual ~TBoundControl() = default;
};

// A single-line text field: its value is its text.
class TTextControl : public TBoundControl {
public:
    virtual QString Text() const = 0;
    virtual void SetText(const QString& text) = 0;
};

// A multi-line text field: its value is its lines joined by CR LF.
class TMemoControl : public TBoundControl {
public:
    virtual QStringList Lines() const = 0;
    virtual void SetText(const QString& text) = 0; // line breaks in any form
};

// A check box: its value is "1" when checked, else "0".
class TCheckControl : public TBoundControl {
public:
    virtual bool Checked() const = 0;
    virtual void SetChecked(bool checked) = 0;
};

// A combo box. A list-only combo box's value is the text of its selected item (empty when none is
// selected); a combo box that takes free text has its text as value.
class TComboControl : public TBoundControl {
public:
    virtual bool ListOnly() const = 0;
    virtual int Count() const = 0;
    virtual QString ItemText(int index) const = 0;
    virtual int ItemIndex() const = 0;         // -1 when no item is selected
    virtual void SetItemIndex(int index) = 0;  // -1 selects none
    virtual QString Text() const = 0;
    virtual void SetText(const QString& text) = 0;
};

} // namespace velmo
