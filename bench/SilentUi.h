#pragma once

#include "split_join/OperationUi.h"

#include <cstdint>
#include <string>

// A progress bar that only counts: the benchmark times the copy, not drawing.
class CountingProgressBar : public ProgressBar {
public:
    int Min() const override { return 0; }
    int Max() const override { return 10000; }
    void SetPosition(int position) override { position_ = position; }
    void SetStep(int step) override { step_ = step; }
    void StepIt() override;

    std::int64_t Steps() const { return steps_; }
    int Position() const { return position_; }

private:
    int position_ = 0;
    int step_ = 10;
    std::int64_t steps_ = 0;
};

// Answers every question with Yes and every notice with OK, remembering the last box so the
// benchmark can tell a finished operation from one that stopped.
class SilentUi : public OperationUi {
public:
    Answer Show(const std::string& text, BoxKind kind, BoxButtons buttons) override;
    ProgressBar& Progress() override { return bar_; }

    std::int64_t Steps() const { return bar_.Steps(); }
    const std::string& LastText() const { return lastText_; }
    BoxKind LastKind() const { return lastKind_; }
    int Boxes() const { return boxes_; }

private:
    CountingProgressBar bar_;
    std::string lastText_;
    BoxKind lastKind_ = BoxKind::Information;
    int boxes_ = 0;
};
