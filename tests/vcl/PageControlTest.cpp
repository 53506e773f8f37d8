/*
 * Exercises a page control with two pages through real mouse and key events, and checks which page
 * is in front, how often OnChange comes and which button an accelerator reaches. The fixture
 * builds and shows the form, then handlers collect page changes and button clicks in two vectors
 * that the tests compare or clear. Tests for errors swap in a throwing handler and expect the
 * message box instead of an exception in the test.
 */
#include "platform/vcl/TButton.h"
#include "platform/vcl/TPageControl.h"
#include "tests/support/modal/ScriptedModal.h"
#include "tests/vcl/CodeForm.h"

#include <QApplication>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Two pages, each with an open button of the same caption, as the split and join pages.
void BuildTwoPages(QWidget* window) {
    window->resize(333, 268);
    auto* tabs = Child<QTabWidget>(window, "PageControl1");
    tabs->setGeometry(0, 0, 333, 268);
    for (const char* page : {"TabSheet1", "TabSheet2"}) {
        auto* sheet = Child<QWidget>(nullptr, page);
        tabs->addTab(sheet, page);
        // Index 8 is the digit after the eight letters of "TabSheet", so the first page gets
        // Button1 and the second Button4.
        auto* button = Child<QPushButton>(sheet, page[8] == '1' ? "Button1" : "Button4");
        button->setText("打开(&O)...");
        button->setGeometry(254, 4, 59, 25);
    }
    tabs->setCurrentIndex(0);
}

class PageControl : public ::testing::Test {
protected:
    void SetUp() override {
        form_ = std::make_unique<CodeForm>("Form1", BuildTwoPages);
        pages_ = form_->Get<TPageControl>("PageControl1");
        sheet1_ = form_->Get<TTabSheet>("TabSheet1");
        sheet2_ = form_->Get<TTabSheet>("TabSheet2");
        button1_ = form_->Get<TButton>("Button1");
        button4_ = form_->Get<TButton>("Button4");
        // The active page is read during the event, so the recorded value shows that the switch
        // has already happened when the handler runs.
        pages_->OnChange = [this](TObject*) { changes_.push_back(pages_->ActivePage()); };
        button1_->OnClick = [this](TObject*) { clicks_.push_back("Button1"); };
        button4_->OnClick = [this](TObject*) { clicks_.push_back("Button4"); };
        form_->Show();
        QApplication::setActiveWindow(form_->Widget());
        // Keyboard focus and shortcuts work only in an active window. A fatal failure here also
        // keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_->Widget()));
    }

    QTabBar* Bar() const { return qobject_cast<QTabWidget*>(pages_->Widget())->tabBar(); }
    void ClickTab(int index) {
        // Clicks the middle of the tab's rectangle, as a user would, so the change goes through
        // Qt's own handling and not through a setter.
        QTest::mouseClick(Bar(), Qt::LeftButton, {}, Bar()->tabRect(index).center());
    }

    ScriptedModal modal_;
    // The raw pointers below are looked up in this form and are valid only while it lives.
    std::unique_ptr<CodeForm> form_;
    TPageControl* pages_ = nullptr;
    TTabSheet* sheet1_ = nullptr;
    TTabSheet* sheet2_ = nullptr;
    TButton* button1_ = nullptr;
    TButton* button4_ = nullptr;
    std::vector<TTabSheet*> changes_; // the page in front at each change event
    std::vector<std::string> clicks_;
};

TEST_F(PageControl, StartsOnTheFirstPageWithoutAChangeEvent) {
    EXPECT_EQ(pages_->ActivePage(), sheet1_);
    EXPECT_EQ(pages_->ActivePageIndex(), 0);
    EXPECT_TRUE(changes_.empty());
    EXPECT_EQ(sheet2_->PageIndex(), 1);
    EXPECT_EQ(sheet2_->Caption(), "TabSheet2");
}

TEST_F(PageControl, AClickOnAnotherTabFiresOnceWithTheNewPageInFront) {
    ClickTab(1);
    EXPECT_EQ(changes_, (std::vector<TTabSheet*>{sheet2_}));
    EXPECT_EQ(pages_->ActivePageIndex(), 1);
}

TEST_F(PageControl, AClickOnTheTabInFrontFiresNothing) {
    ClickTab(0);
    EXPECT_TRUE(changes_.empty());
}

TEST_F(PageControl, KeysOnTheTabsChangeThePage) {
    // The arrow keys act on the tab bar, which needs the focus. Ctrl+Tab goes to the tab widget
    // instead, and Shift+Tab reaches Qt as Key_Backtab. The four keys move forward, back, forward
    // and back.
    Bar()->setFocus();
    QTest::keyClick(Bar(), Qt::Key_Right);
    QTest::keyClick(Bar(), Qt::Key_Left);
    QTest::keyClick(pages_->Widget(), Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyClick(pages_->Widget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(changes_, (std::vector<TTabSheet*>{sheet2_, sheet1_, sheet2_, sheet1_}));
}

TEST_F(PageControl, AnErrorInTheChangeEventIsShownAndThePageStaysInFront) {
    // This replaces the recording handler, so the test asks for the active page directly. The page
    // had changed before the throw and is not switched back.
    pages_->OnChange = [](TObject*) { throw std::runtime_error("tab"); };
    modal_.Answer(mrOk);
    ClickTab(1);
    EXPECT_EQ(pages_->ActivePage(), sheet2_);
    EXPECT_EQ(modal_.Boxes(), (std::vector<Box>{{mtError, "Mizbo", "tab.", mbOK}}));
}

TEST_F(PageControl, TheAcceleratorPressesOnlyTheButtonOfThePageInFront) {
    // Both buttons carry "&O", so Alt+O would be ambiguous if the hidden page took part. The key
    // is sent to the form, not to a button, to let the shortcut find its target.
    QTest::keyClick(form_->Widget(), Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(clicks_, (std::vector<std::string>{"Button1"}));
    ClickTab(1);
    clicks_.clear();
    QTest::keyClick(form_->Widget(), Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(clicks_, (std::vector<std::string>{"Button4"}));
}

TEST_F(PageControl, ClickRunsTheHandlerUnderTheGuard) {
    button1_->OnClick = [](TObject*) { throw std::runtime_error("click"); };
    modal_.Answer(mrOk);
    // The exception stops at the box, so Click returns normally and the checks below are reached.
    button1_->Click();
    EXPECT_EQ(modal_.Boxes(), (std::vector<Box>{{mtError, "Mizbo", "click.", mbOK}}));
    EXPECT_EQ(button1_->Caption(), "打开(&O)...");
}

TEST_F(PageControl, WrappersAreFoundFromTheirWidgets) {
    EXPECT_EQ(TControl::Of(sheet2_->Widget()), sheet2_);
    // The form's own widget has no TControl behind it, so the lookup gives null, and callers have
    // to allow for that.
    EXPECT_EQ(TControl::Of(form_->Widget()), nullptr);
    EXPECT_EQ(button4_->Name(), "Button4");
}

} // namespace
