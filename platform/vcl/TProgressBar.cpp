/*
 * Keeps range and position in the QProgressBar and only the step here; both ways of moving the bar
 * end in SetPosition.
 */
#include "platform/vcl/TProgressBar.h"

#include <QProgressBar>
#include <algorithm>

TProgressBar::TProgressBar(QWidget* widget)
    : TControl(widget), bar_(qobject_cast<QProgressBar*>(widget)) {
    bar_->setTextVisible(false);
}

int TProgressBar::Min() const {
    return bar_->minimum();
}

int TProgressBar::Max() const {
    return bar_->maximum();
}

int TProgressBar::Position() const {
    return bar_->value();
}

// QProgressBar ignores a value out of its range; the bar clamps it instead.
void TProgressBar::SetPosition(int position) {
    bar_->setValue(std::clamp(position, Min(), Max()));
}

void TProgressBar::StepIt() {
    // Summed in 64 bits, since a large step could overflow int; the clamp comes before the cast:
    // at 95 of 100, a step of 10 gives 105, then 100.
    long long next = static_cast<long long>(Position()) + step_;
    SetPosition(static_cast<int>(std::clamp<long long>(next, Min(), Max())));
}
