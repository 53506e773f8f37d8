/*
 * Checks the window around the split and join work: its state at the start, what a page change
 * resets, and which control keyboard input reaches. Button presses are seen through their effects,
 * a field filled from the dialog or a box recorded by modal, so a press that must not happen is
 * one that leaves these as they were. Tests that depend on focus or Alt letters first wait until
 * the window is active, since Qt gives keyboard focus within the active window.
 */
#include "WindowFixture.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace {

using MainWindow = WindowTest;

TEST_F(MainWindow, FirstDisplay) {
    EXPECT_EQ(form1->Caption(), "Mizbo1.31beta");
    EXPECT_EQ(form1->PageControl1->ActivePage(), form1->TabSheet1);
    for (TEdit* edit :
         {form1->Edit1, form1->Edit2, form1->Edit3, form1->Edit4, form1->Edit5, form1->Edit6}) {
        EXPECT_EQ(edit->Text(), "") << edit->Name();
    }
    EXPECT_EQ(form1->Label6->Caption(), "MB");
    EXPECT_EQ(form1->Label2->Caption(), "");
    EXPECT_EQ(form1->Label3->Caption(), "");
    EXPECT_EQ(form1->Label7->Caption(), "");
    EXPECT_FALSE(form1->CheckBox1->Checked());
    EXPECT_TRUE(form1->ProgressBar1->Visible());
    EXPECT_EQ(form1->ProgressBar1->Position(), 0);
    EXPECT_EQ(form1->ProgressBar1->Min(), 0);
    EXPECT_EQ(form1->ProgressBar1->Max(), 10000);
    EXPECT_EQ(form1->OpenDialog1->Filter(), "所有文件(*.*)|*.*");
    EXPECT_FALSE(form2->Visible());
    // Counter 0 belongs to the "MB" shown in Label6.
    EXPECT_EQ(form1->SizeUnitCounter(), 0);
    EXPECT_EQ(form1->PieceSize(), 0);
    EXPECT_EQ(form1->SavedExtension(), "");
    EXPECT_EQ(form1->Widget()->width(), 405);
    EXPECT_EQ(form1->Widget()->height(), 268);
    EXPECT_TRUE(modal.Boxes().empty());
}

TEST_F(MainWindow, TabChangesSetTheBarAndTheFilter) {
    struct Step {
        int page;
        bool barVisible;
        const char* filter;
    };
    // Pages 2 and 3 are both entered straight from page 1, so each has to take back the "*.001"
    // filter, and pages 0 and 1 are entered after a page that hides the bar. Neighbouring steps
    // name different pages, because showing the page already in front runs nothing.
    const Step steps[] = {
        {1, true, "001文件(*.001)|*.001"}, {2, false, "所有文件(*.*)|*.*"},
        {0, true, "所有文件(*.*)|*.*"},    {3, false, "所有文件(*.*)|*.*"},
        {1, true, "001文件(*.001)|*.001"}, {3, false, "所有文件(*.*)|*.*"},
    };
    for (const Step& step : steps) {
        // Filled again for every step; after the first one the bar would otherwise be at 0
        // already.
        form1->ProgressBar1->SetPosition(10000);
        ShowPage(step.page);
        EXPECT_EQ(form1->PageControl1->ActivePageIndex(), step.page);
        EXPECT_EQ(form1->ProgressBar1->Visible(), step.barVisible) << step.page;
        EXPECT_EQ(form1->OpenDialog1->Filter(), step.filter) << step.page;
        EXPECT_EQ(form1->ProgressBar1->Position(), 0) << step.page;
    }
}

TEST_F(MainWindow, ClickOnThePageInFrontRunsNothing) {
    // Page 0 is in front from the start, so a bar still full afterwards shows that the page change
    // code did not run.
    form1->ProgressBar1->SetPosition(10000);
    ShowPage(0);
    EXPECT_EQ(form1->ProgressBar1->Position(), 10000);
}

TEST_F(MainWindow, AcceleratorsPressOnlyTheButtonsOfThePageInFront) {
    std::string piece = MakeSource("x.001", 10);
    QApplication::setActiveWindow(form1->Widget());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form1->Widget()));
    ShowPage(1);
    modal.ChooseFile(piece);
    QTest::keyClick(form1->Widget(), Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(form1->Edit3->Text(), piece);
    // A press that had reached the split tab's button would have filled this field instead.
    EXPECT_EQ(form1->Edit1->Text(), "");
    EXPECT_EQ(modal.OpenDialogs().at(0).filter, "001文件(*.001)|*.001");

    // The split button's letter does nothing here.
    QTest::keyClick(form1->Widget(), Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(modal.Boxes().empty());

    ShowPage(0);
    // With page 0 in front the same letter starts a split on empty fields, which raises one box
    // and so needs one reply.
    modal.Answer(mrOk);
    QTest::keyClick(form1->Widget(), Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(modal.Boxes(), std::vector<Box>{Warning("输入不能为空")});
}

// Enter presses the button that has the focus, once, as Space does; in an edit box it
// presses nothing, since no button is a default button.
TEST_F(MainWindow, EnterPressesTheFocusedButtonOnce) {
    QApplication::setActiveWindow(form1->Widget());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form1->Widget()));
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        // Focus is set anew for each key, and one reply is queued for each press.
        form1->Button3->Widget()->setFocus();
        modal.Answer(mrOk);
        // Key_Enter is the key on the number pad, which Qt reports with KeypadModifier; Key_Return
        // is the main one.
        QTest::keyClick(QApplication::focusWidget(), key,
                        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    }
    // Three keys, three boxes: a key that pressed twice would add a fourth.
    EXPECT_EQ(modal.Boxes(), std::vector<Box>(3, Warning("输入不能为空")));
    form1->Edit1->Widget()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(modal.Boxes().size(), 3u);
}

TEST_F(MainWindow, StartsWithTheFocusOnTheFirstControlInTheTabOrder) {
    QApplication::setActiveWindow(form1->Widget());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form1->Widget()));
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    // A widget with a focus proxy passes its focus on, as a tab widget does to its tab bar, so the
    // proxy counts as the page control too.
    EXPECT_TRUE(focused == form1->PageControl1->Widget() ||
                form1->PageControl1->Widget()->focusProxy() == focused)
        << focused->metaObject()->className() << " " << focused->objectName().toStdString();
}

} // namespace
