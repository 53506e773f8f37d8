#pragma once

#include "platform/vcl/TProgressBar.h"
#include "split_join/OperationUi.h"

// The split and the join talk to the user through the window's message boxes and its bar.
class WindowOperationUi : public OperationUi, private ProgressBar {
public:
    explicit WindowOperationUi(TProgressBar& bar) : bar_(bar) {}

    Answer Show(const std::string& text, BoxKind kind, BoxButtons buttons) override;
    ProgressBar& Progress() override { return *this; }

private:
    int Min() const override { return bar_.Min(); }
    int Max() const override { return bar_.Max(); }
    void SetPosition(int position) override { bar_.SetPosition(position); }
    void SetStep(int step) override { bar_.SetStep(step); }
    void StepIt() override { bar_.StepIt(); }

    TProgressBar& bar_;
};
