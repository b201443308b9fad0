#pragma once
// The widgets of the contacts tab as the table sees them.
#include "contacts/bound_controls.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace velmo {

class TLineEditControl : public TTextControl {
public:
    explicit TLineEditControl(QLineEdit* edit) : edit_(edit) {}
    QString Text() const override;
    void SetText(const QString& text) override;

private:
    QLineEdit* edit_;
};

class TPlainTextControl : public TMemoControl {
public:
    explicit TPlainTextControl(QPlainTextEdit* edit) : edit_(edit) {}
    QStringList Lines() const override;
    void SetText(const QString& text) override;

private:
    QPlainTextEdit* edit_;
};

class TComboBoxControl : public TComboControl {
public:
    explicit TComboBoxControl(QComboBox* combo) : combo_(combo) {}
    bool ListOnly() const override;
    int Count() const override;
    QString ItemText(int index) const override;
    int ItemIndex() const override;
    void SetItemIndex(int index) override;
    QString Text() const override;
    void SetText(const QString& text) override;

private:
    QComboBox* combo_;
};

} // namespace velmo
