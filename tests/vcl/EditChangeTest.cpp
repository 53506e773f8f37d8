/*
 * Checks when a TEdit wrapped around a real QLineEdit raises OnChange, and what an exception
 * thrown in the handler does to the code that caused the change. The fixture's handler stores the
 * text it reads during each event, so one vector shows both how many events came and what each of
 * them saw; tests clear it to look at a single step. The error tests replace that handler with a
 * throwing one, queue the answer to the message box first, then compare the recorded boxes.
 */
#include "platform/rtl/Exceptions.h"
#include "platform/vcl/TApplication.h"
#include "platform/vcl/TEdit.h"
#include "tests/support/modal/ScriptedModal.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

class EditChange : public ::testing::Test {
protected:
    void SetUp() override {
        line_ = std::make_unique<QLineEdit>();
        line_->setObjectName("Edit1");
        line_->show();
        edit_ = std::make_unique<TEdit>(line_.get());
        edit_->OnChange = [this](TObject* sender) {
            EXPECT_EQ(sender, edit_.get());
            texts_.push_back(edit_->Text());
        };
    }

    ScriptedModal modal_;
    std::unique_ptr<QLineEdit> line_;
    // Declared after line_, so it is destroyed first, while the widget whose raw pointer it was
    // given still exists.
    std::unique_ptr<TEdit> edit_;
    std::vector<std::string> texts_; // the text each change event saw
};

TEST_F(EditChange, ADifferentTextFiresOnceInsideTheWrite) {
    edit_->SetText("C:\\a.avi");
    EXPECT_EQ(texts_, (std::vector<std::string>{"C:\\a.avi"}));
    edit_->SetText("C:\\b.avi");
    EXPECT_EQ(texts_, (std::vector<std::string>{"C:\\a.avi", "C:\\b.avi"}));
}

TEST_F(EditChange, TheSameTextFiresNothing) {
    edit_->SetText("文件");
    texts_.clear();
    edit_->SetText("文件");
    edit_->SetText(std::string("文件"));
    EXPECT_TRUE(texts_.empty());
}

TEST_F(EditChange, ClearingFiresOnlyWhenThereWasText) {
    // The field starts empty, so this call changes nothing. The later one goes from "12" to "" and
    // accounts for the second event.
    edit_->Clear();
    EXPECT_TRUE(texts_.empty());
    edit_->SetText("12");
    edit_->Clear();
    EXPECT_EQ(texts_, (std::vector<std::string>{"12", ""}));
}

TEST_F(EditChange, TypingPastingAndDeletingFireOncePerChange) {
    // Each character is its own key event, so two letters give two changes, "a" and then "ab".
    QTest::keyClicks(line_.get(), "ab");
    EXPECT_EQ(texts_, (std::vector<std::string>{"a", "ab"}));
    texts_.clear();

    QTest::keyClick(line_.get(), Qt::Key_Backspace);
    EXPECT_EQ(texts_, (std::vector<std::string>{"a"}));
    texts_.clear();

    QApplication::clipboard()->setText("1024");
    // The cursor stands after "a", and all four digits go in as one edit, hence a single event
    // with "a1024".
    line_->paste();
    EXPECT_EQ(texts_, (std::vector<std::string>{"a1024"}));
    texts_.clear();

    line_->selectAll();
    QTest::keyClick(line_.get(), Qt::Key_Delete);
    EXPECT_EQ(texts_, (std::vector<std::string>{""}));
}

TEST_F(EditChange, AnErrorInTheHandlerIsShownFromTheWriteAndTheWriterGoesOn) {
    edit_->OnChange = [](TObject*) { throw EInOutError(5); };
    modal_.Answer(mrOk);
    bool wentOn = false;
    TestApplication().HandleEvent([&] {
        // The handler's exception does not leave SetText: the box is shown from within it, the
        // next statement runs and the text is kept.
        edit_->SetText("x");
        wentOn = true;
    });
    EXPECT_TRUE(wentOn);
    EXPECT_EQ(edit_->Text(), "x");
    EXPECT_EQ(modal_.Boxes(), (std::vector<Box>{{mtError, "Mizbo", "File access denied.", mbOK}}));
}

TEST_F(EditChange, AnErrorInAHandlerRunDirectlyEndsItsCaller) {
    edit_->OnChange = [](TObject*) { throw EInOutError(2); };
    modal_.Answer(mrOk);
    bool wentOn = false;
    TestApplication().HandleEvent([&] {
        // Called as a plain function, the handler has no guard of its own. The exception passes
        // through this lambda, skips the assignment below and is caught by HandleEvent.
        edit_->OnChange(edit_.get());
        wentOn = true;
    });
    EXPECT_FALSE(wentOn);
    EXPECT_EQ(modal_.Boxes(), (std::vector<Box>{{mtError, "Mizbo", "File not found.", mbOK}}));
}

TEST_F(EditChange, AnErrorWhileTypingShowsTheBoxAndKeepsTheCharacter) {
    edit_->OnChange = [](TObject*) { throw EConvertError("'x' is not a valid integer value"); };
    modal_.Answer(mrOk);
    QTest::keyClicks(line_.get(), "x");
    EXPECT_EQ(edit_->Text(), "x");
    ASSERT_EQ(modal_.Boxes().size(), 1u);
    EXPECT_EQ(modal_.Boxes()[0].text, "'x' is not a valid integer value.");
}

TEST_F(EditChange, WritesInsideAChangeHandlerNestSynchronously) {
    auto otherLine = std::make_unique<QLineEdit>();
    otherLine->setObjectName("Edit4");
    TEdit other(otherLine.get());
    std::vector<std::string> order;
    other.OnChange = [&](TObject*) { order.push_back("Edit4 " + other.Text()); };
    edit_->OnChange = [&](TObject*) {
        // The inner write raises its event before SetText returns, so "Edit4 C:\" is recorded
        // ahead of "Edit1 done".
        other.SetText(edit_->Text() + "\\");
        order.push_back("Edit1 done");
    };
    edit_->SetText("C:");
    EXPECT_EQ(order, (std::vector<std::string>{"Edit4 C:\\", "Edit1 done"}));
}

} // namespace
