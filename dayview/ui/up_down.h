#pragma once
// A horizontal up-down control: a left and a right arrow and a position that each click moves by one
// within its range. Clicked reports which arrow was pressed, after the position moved.
#include <QWidget>

class QToolButton;

namespace velmo {

enum class TUDBtnType { btPrev, btNext };

class TUpDown : public QWidget {
    Q_OBJECT
public:
    TUpDown(int minimum, int maximum, QWidget* parent = nullptr);

    int Position() const { return position_; }
    void SetPosition(int position);

    QToolButton* PrevButton() const { return prev_; }
    QToolButton* NextButton() const { return next_; }

signals:
    void Clicked(velmo::TUDBtnType button);

private:
    void Step(TUDBtnType button);

    int minimum_;
    int maximum_;
    int position_ = 0;
    QToolButton* prev_;
    QToolButton* next_;
};

} // namespace velmo
