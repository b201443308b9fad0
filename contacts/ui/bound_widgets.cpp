#include "contacts/ui/bound_widgets.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>

namespace velmo {

QString TLineEditControl::Text() const
{
    return edit_->text();
}

void TLineEditControl::SetText(const QString& text)
{
    edit_->setText(text);
    edit_->setCursorPosition(0); // the beginning of a long text shows
}

QStringList TPlainTextControl::Lines() const
{
    return edit_->toPlainText().split(QLatin1Char('\n'));
}

void TPlainTextControl::SetText(const QString& text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r"));
    edit_->setPlainText(QString(text).replace(lineBreak, QStringLiteral("\n")));
}

bool TComboBoxControl::ListOnly() const
{
    return !combo_->isEditable();
}

int TComboBoxControl::Count() const
{
    return combo_->count();
}

QString TComboBoxControl::ItemText(int index) const
{
    return combo_->itemText(index);
}

int TComboBoxControl::ItemIndex() const
{
    return combo_->currentIndex();
}

void TComboBoxControl::SetItemIndex(int index)
{
    combo_->setCurrentIndex(index);
}

QString TComboBoxControl::Text() const
{
    return combo_->currentText();
}

void TComboBoxControl::SetText(const QString& text)
{
    combo_->setEditText(text);
}

} // namespace velmo
