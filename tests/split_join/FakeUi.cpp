/*
 * Checks each box against the front of a queue filled by Expect, hands back the scripted answer,
 * and keeps the bar's calls for later assertions.
 */
#include "tests/split_join/FakeUi.h"

#include <algorithm>
#include <gtest/gtest.h>

FakeUi::~FakeUi() {
    for (const ScriptedBox& box : script_) {
        ADD_FAILURE() << "scripted box never shown: " << box.text;
    }
}

FakeUi& FakeUi::Expect(const std::vector<ScriptedBox>& boxes) {
    script_.insert(script_.end(), boxes.begin(), boxes.end());
    return *this;
}

Answer FakeUi::Show(const std::string& text, BoxKind kind, BoxButtons buttons) {
    shown_.push_back(text);
    // An unplanned box counts as closed, so the code under test can run on after the failure is
    // noted.
    if (script_.empty()) {
        ADD_FAILURE() << "unscripted box: " << text;
        return Answer::Closed;
    }
    ScriptedBox next = script_.front();
    script_.pop_front();
    EXPECT_EQ(next.text, text) << "a box other than the scripted one";
    EXPECT_EQ(next.kind, kind) << text;
    EXPECT_EQ(next.buttons, buttons) << text;
    return next.answer;
}

void FakeUi::SetStep(int step) {
    step_ = step;
    steps_.push_back(step);
}

void FakeUi::StepIt() {
    ++stepIts_;
    position_ = std::min(position_ + step_, Max());
}
