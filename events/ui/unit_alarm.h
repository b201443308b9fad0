#pragma once
// The alarm window: a reminder that stays on top until OK is pressed.
#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace velmo {

class TFormAlarm : public QDialog {
    Q_OBJECT
public:
    explicit TFormAlarm(QWidget* parent = nullptr);

    QLabel* PanelTitle;
    QLabel* LabelPlace;
    QPlainTextEdit* MemoMessage;
    QPushButton* ButtonOK;

    void ButtonOKClick();

protected:
    // Raises the window above the others without activating, moving or resizing it.
    void showEvent(QShowEvent* event) override;
};

} // namespace velmo
