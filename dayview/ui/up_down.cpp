#include "dayview/ui/up_down.h"

#include <QHBoxLayout>
#include <QToolButton>

#include <algorithm>

namespace velmo {

TUpDown::TUpDown(int minimum, int maximum, QWidget* parent)
    : QWidget(parent), minimum_(minimum), maximum_(maximum), prev_(new QToolButton(this)),
      next_(new QToolButton(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    prev_->setArrowType(Qt::LeftArrow);
    next_->setArrowType(Qt::RightArrow);
    for (QToolButton* button : {prev_, next_}) {
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(button);
    }
    connect(prev_, &QToolButton::clicked, this, [this] { Step(TUDBtnType::btPrev); });
    connect(next_, &QToolButton::clicked, this, [this] { Step(TUDBtnType::btNext); });
}

void TUpDown::SetPosition(int position)
{
    position_ = std::clamp(position, minimum_, maximum_);
}

void TUpDown::Step(TUDBtnType button)
{
    SetPosition(position_ + (button == TUDBtnType::btNext ? 1 : -1));
    emit Clicked(button);
}

} // namespace velmo
