/*
 * Exercises TProgressBar through a real QProgressBar ranging from 0 to 10000: each test drives the
 * wrapper and checks what it reports back. The fixture builds a fresh window, widget and wrapper
 * per test, so steps and positions do not carry over.
 */
#include "platform/vcl/TProgressBar.h"
#include "tests/support/modal/ScriptedModal.h"

#include <QProgressBar>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class ProgressBar : public ::testing::Test {
protected:
    ProgressBar() {
        TestApplication();
        widget_.setObjectName("ProgressBar1");
        widget_.setRange(0, 10000);
        widget_.setValue(0);
    }

    QWidget window_;
    // The window is the parent and deletes the bar, so the reference needs no delete of its own.
    QProgressBar& widget_ = *new QProgressBar(&window_);
    TProgressBar bar_{&widget_};
};

TEST_F(ProgressBar, ShowsNoText) {
    EXPECT_FALSE(widget_.isTextVisible());
}

TEST_F(ProgressBar, StepItAdvancesByTheStepAndStaysAtTheMaximum) {
    // Three steps of 3334 make 10002, so the third one has to stop at 10000.
    bar_.SetStep(3334);
    bar_.StepIt();
    EXPECT_EQ(bar_.Position(), 3334);
    bar_.StepIt();
    bar_.StepIt();
    EXPECT_EQ(bar_.Position(), 10000);
    bar_.StepIt();
    EXPECT_EQ(bar_.Position(), 10000);
}

TEST_F(ProgressBar, AHugeStepDoesNotOverflow) {
    bar_.SetPosition(9999);
    // 9999 plus this step exceeds a 32-bit int, so a plain sum could not be clamped afterwards.
    bar_.SetStep(2147483647);
    bar_.StepIt();
    EXPECT_EQ(bar_.Position(), 10000);
}

TEST_F(ProgressBar, PositionsOutsideTheRangeAreClamped) {
    bar_.SetPosition(20000);
    EXPECT_EQ(bar_.Position(), 10000);
    bar_.SetPosition(-5);
    EXPECT_EQ(bar_.Position(), 0);
    bar_.SetPosition(bar_.Min());
    EXPECT_EQ(bar_.Position(), 0);
    EXPECT_EQ(bar_.Max(), 10000);
}

TEST_F(ProgressBar, HideAndShowSetItsOwnVisibility) {
    EXPECT_TRUE(bar_.Visible()); // its window is not shown, but it is not hidden
    bar_.Hide();
    EXPECT_FALSE(bar_.Visible());
    bar_.Show();
    EXPECT_TRUE(bar_.Visible());
}

} // namespace
