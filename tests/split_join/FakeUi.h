#pragma once

#include "split_join/OperationUi.h"

#include <deque>
#include <string>
#include <vector>

// A box that the test expects, and the answer the user gives it.
struct ScriptedBox {
    std::string text;
    BoxKind kind;
    BoxButtons buttons;
    Answer answer;
};

inline ScriptedBox WarningBox(const std::string& text) {
    return {text, BoxKind::Warning, BoxButtons::Ok, Answer::Ok};
}
inline ScriptedBox InformationBox(const std::string& text) {
    return {text, BoxKind::Information, BoxButtons::Ok, Answer::Ok};
}
inline ScriptedBox YesNoBox(const std::string& text, BoxKind kind, Answer answer) {
    return {text, kind, BoxButtons::YesNo, answer};
}

// Stands in for the window: answers the scripted boxes in order and records every box and
// every call on the bar (range 0 to 10000). A box other than the next one scripted (text,
// kind or buttons) fails the test, and so does a scripted box that never came.
class FakeUi : public OperationUi, public ProgressBar {
public:
    ~FakeUi() override;

    FakeUi& Expect(const std::vector<ScriptedBox>& boxes);

    Answer Show(const std::string& text, BoxKind kind, BoxButtons buttons) override;
    ProgressBar& Progress() override { return *this; }

    int Min() const override { return 0; }
    int Max() const override { return 10000; }
    void SetPosition(int position) override { position_ = position; }
    void SetStep(int step) override;
    void StepIt() override;

    // The texts of the boxes shown, in order.
    const std::vector<std::string>& Shown() const { return shown_; }
    int Position() const { return position_; }
    // Every step value set, in order.
    const std::vector<int>& Steps() const { return steps_; }
    int StepIts() const { return stepIts_; }

private:
    std::deque<ScriptedBox> script_;
    std::vector<std::string> shown_;
    int position_ = 0;
    int step_ = 0;
    std::vector<int> steps_;
    int stepIts_ = 0;
};
