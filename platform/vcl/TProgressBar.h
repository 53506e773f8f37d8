#pragma once

#include "platform/vcl/TControl.h"

class QProgressBar;

// A smooth progress bar without text (QProgressBar). Moving it fires nothing.
class TProgressBar : public TControl {
public:
    explicit TProgressBar(QWidget* widget);

    int Min() const;
    int Max() const;
    int Position() const;
    void SetPosition(int position);
    int Step() const { return step_; }
    void SetStep(int step) { step_ = step; }
    // Advances by one step; past the maximum it stays at the maximum.
    void StepIt();

private:
    QProgressBar* bar_;
    int step_ = 10;
};
