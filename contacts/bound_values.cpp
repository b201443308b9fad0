#include "contacts/bound_values.h"

namespace velmo {

namespace {

const QString LineBreak = QStringLiteral("\r\n");

int ItemIndexOf(const TComboControl& combo, const QString& text)
{
    for (int index = 0; index < combo.Count(); ++index)
        if (combo.ItemText(index).compare(text, Qt::CaseInsensitive) == 0)
            return index;
    return -1;
}

QString SelectedItemText(const TComboControl& combo)
{
    const int index = combo.ItemIndex();
    return index >= 0 && index < combo.Count() ? combo.ItemText(index) : QString();
}

} // namespace

QString ControlValue(const TBoundControl* control)
{
    if (const auto* text = dynamic_cast<const TTextControl*>(control))
        return text->Text();
    if (const auto* memo = dynamic_cast<const TMemoControl*>(control))
        return memo->Lines().join(LineBreak);
    if (const auto* check = dynamic_cast<const TCheckControl*>(control))
        return check->Checked() ? QStringLiteral("1") : QStringLiteral("0");
    if (const auto* combo = dynamic_cast<const TComboControl*>(control))
        return combo->ListOnly() ? SelectedItemText(*combo) : combo->Text();
    return {};
}

void ShowControlValue(TBoundControl* control, const QString& value)
{
    if (auto* text = dynamic_cast<TTextControl*>(control))
        text->SetText(value);
    else if (auto* memo = dynamic_cast<TMemoControl*>(control))
        memo->SetText(value);
    else if (auto* check = dynamic_cast<TCheckControl*>(control))
        check->SetChecked(value == QLatin1String("1"));
    else if (auto* combo = dynamic_cast<TComboControl*>(control)) {
        if (combo->ListOnly())
            combo->SetItemIndex(ItemIndexOf(*combo, value));
        else
            combo->SetText(value);
    }
}

void ClearControl(TBoundControl* control)
{
    if (auto* text = dynamic_cast<TTextControl*>(control))
        text->SetText({});
    else if (auto* memo = dynamic_cast<TMemoControl*>(control))
        memo->SetText({});
    else if (auto* combo = dynamic_cast<TComboControl*>(control)) {
        combo->SetItemIndex(combo->Count() > 0 ? 0 : -1);
        if (!combo->ListOnly())
            combo->SetText({});
    }
}

} // namespace velmo
