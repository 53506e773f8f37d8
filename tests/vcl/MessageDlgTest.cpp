/*
 * Tests message boxes at two levels: MessageDlg with ScriptedModal answering in place of a user,
 * and QtModalSeam with a real QMessageBox operated from inside its modal loop. Both are held to
 * the same results for Esc and for the close box, so scripted answers match what the real box
 * returns. The scripted tests also check the strictness of the script itself, which turns missing,
 * unused and impossible answers into test failures.
 */
#include "platform/vcl/MessageDlg.h"

#include "platform/vcl/QtModalSeam.h"
#include "tests/support/modal/ScriptedModal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

TEST(MessageDlg, GoesThroughTheSeamWithTheCaptionOfItsType) {
    ScriptedModal modal;
    // Answers are used up in the order they are queued, one for each box, so the third and fourth
    // belong to the two questions.
    modal.Answer(mrOk);
    modal.Answer(mrOk);
    modal.Answer(mrNo);
    modal.Answer(mrYes);
    EXPECT_EQ(MessageDlg("容量无效", mtWarning, mbOK, 0), mrOk);
    EXPECT_EQ(MessageDlg("合并完成", mtInformation, mbOK, 0), mrOk);
    EXPECT_EQ(MessageDlg("继续吗？", mtConfirmation, mbYes | mbNo, 0), mrNo);
    EXPECT_EQ(MessageDlg("覆盖吗？", mtWarning, mbYes | mbNo, 0), mrYes);
    EXPECT_EQ(modal.Boxes(), (std::vector<Box>{
                                 {mtWarning, "Warning", "容量无效", mbOK},
                                 {mtInformation, "Information", "合并完成", mbOK},
                                 {mtConfirmation, "Confirm", "继续吗？", mbYes | mbNo},
                                 {mtWarning, "Warning", "覆盖吗？", mbYes | mbNo},
                             }));
    // None of the boxes above is an error box, so its caption is checked directly.
    EXPECT_EQ(CaptionOf(mtError), "Error");
}

TEST(ScriptedModal, EscAnswersNoToAQuestionAndOkToANotice) {
    ScriptedModal modal;
    modal.PressEsc();
    modal.PressEsc();
    // The close box gives mrCancel although the question has no such button. Callers must
    // therefore not treat the result as either mrYes or mrNo.
    modal.CloseBox();
    EXPECT_EQ(MessageDlg("q", mtConfirmation, mbYes | mbNo, 0), mrNo);
    EXPECT_EQ(MessageDlg("n", mtWarning, mbOK, 0), mrOk);
    EXPECT_EQ(MessageDlg("q", mtConfirmation, mbYes | mbNo, 0), mrCancel);
}

TEST(ScriptedModal, ABoxWithoutAnAnswerFailsTheTestAndAnswersNo) {
    // Starts as mrNone, so mrNo at the end can only have come from the box without an answer.
    int answer = mrNone;
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedModal modal;
            answer = MessageDlg("覆盖吗？", mtConfirmation, mbYes | mbNo, 0);
        },
        "unscripted message box");
    EXPECT_EQ(answer, mrNo);
}

TEST(ScriptedModal, AnAnswerLeftUnusedFailsTheTest) {
    // The script object lives in the inner block because the unused answer is reported when it is
    // destroyed, and that must happen while the macro is still collecting failures.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedModal modal;
            modal.Answer(mrYes);
        },
        "left unused");
}

TEST(ScriptedModal, AnAnswerThatIsNoButtonOfTheBoxFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedModal modal;
            modal.Answer(mrYes);
            MessageDlg("容量无效", mtWarning, mbOK, 0);
        },
        "is no button");
}

// What the real box showed and how it was left, seen from inside its modal loop.
struct Seen {
    std::string title;
    std::string text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    std::vector<std::string> buttons;
    std::string defaultButton;
};

// Shows the real box and returns its answer. The call blocks, so the work on the box is queued
// first, and act has to end the box by a key, a click or a close. The references captured by the
// timer stay valid because it fires before this function returns.
int RunQtBox(const MessageBoxRequest& request, const std::function<void(QMessageBox*)>& act,
             Seen* seen = nullptr) {
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // Everything is read before act runs, since act ends the box.
        if (seen != nullptr) {
            seen->title = box->windowTitle().toStdString();
            seen->text = box->text().toStdString();
            seen->icon = box->icon();
            for (QAbstractButton* button : box->buttons()) {
                seen->buttons.push_back(button->text().toStdString());
            }
            // Qt orders dialog buttons by platform style, so they are sorted to make the
            // comparison the same everywhere. "&No" then comes before "&Yes".
            std::sort(seen->buttons.begin(), seen->buttons.end());
            // A box without a default button leaves the string empty.
            if (box->defaultButton() != nullptr) {
                seen->defaultButton = box->defaultButton()->text().toStdString();
            }
        }
        act(box);
    });
    return QtModalSeam().MessageBox(request);
}

const MessageBoxRequest kQuestion{mtConfirmation, "Confirm", "生成文件数目过多，继续吗？",
                                  mbYes | mbNo};
const MessageBoxRequest kNotice{mtWarning, "Warning", "输入不能为空", mbOK};

void PressKey(QMessageBox* box, Qt::Key key) {
    QTest::keyClick(box, key);
}

TEST(QtMessageBox, AQuestionOffersYesAsDefaultAndNo) {
    Seen seen;
    // Return presses the default button, so the answer mrYes confirms the default by behaviour,
    // besides the check of its text below.
    int answer = RunQtBox(
        kQuestion, [](QMessageBox* box) { PressKey(box, Qt::Key_Return); }, &seen);
    EXPECT_EQ(answer, mrYes);
    EXPECT_EQ(seen.title, "Confirm");
    EXPECT_EQ(seen.text, "生成文件数目过多，继续吗？");
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    EXPECT_EQ(seen.buttons, (std::vector<std::string>{"&No", "&Yes"}));
    EXPECT_EQ(seen.defaultButton, "&Yes");
}

TEST(QtMessageBox, EscAnswersNoAndTheCloseBoxAnswersNeither) {
    EXPECT_EQ(RunQtBox(kQuestion, [](QMessageBox* box) { PressKey(box, Qt::Key_Escape); }), mrNo);
    EXPECT_EQ(RunQtBox(kQuestion, [](QMessageBox* box) { box->close(); }), mrCancel);
}

TEST(QtMessageBox, TheButtonPressedIsTheAnswer) {
    // Makes an action that clicks the button with exactly this text, '&' included. If no button
    // matches, nothing is clicked and the box stays open, so the text has to be right.
    auto press = [](const char* text) {
        return [text](QMessageBox* box) {
            for (QAbstractButton* button : box->buttons()) {
                if (button->text() == text) {
                    button->click();
                }
            }
        };
    };
    EXPECT_EQ(RunQtBox(kQuestion, press("&No")), mrNo);
    EXPECT_EQ(RunQtBox(kQuestion, press("&Yes")), mrYes);
    EXPECT_EQ(RunQtBox(kNotice, press("OK")), mrOk);
}

TEST(QtMessageBox, ANoticeHasOkAloneWhichEscAlsoPresses) {
    Seen seen;
    EXPECT_EQ(RunQtBox(
                  kNotice, [](QMessageBox* box) { PressKey(box, Qt::Key_Escape); }, &seen),
              mrOk);
    EXPECT_EQ(seen.buttons, (std::vector<std::string>{"OK"}));
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
    // Even with OK as the only button, closing the box is told apart from Esc, which gives mrOk.
    EXPECT_EQ(RunQtBox(kNotice, [](QMessageBox* box) { box->close(); }), mrCancel);
}

TEST(QtMessageBox, EachTypeHasItsIcon) {
    struct Case {
        TMsgDlgType type;
        QMessageBox::Icon icon;
    };
    for (Case c : {Case{mtWarning, QMessageBox::Warning}, Case{mtError, QMessageBox::Critical},
                   Case{mtInformation, QMessageBox::Information},
                   Case{mtConfirmation, QMessageBox::Question}}) {
        Seen seen;
        RunQtBox(
            {c.type, CaptionOf(c.type), "t", mbOK},
            [](QMessageBox* box) { PressKey(box, Qt::Key_Return); }, &seen);
        EXPECT_EQ(seen.icon, c.icon) << CaptionOf(c.type);
        EXPECT_EQ(seen.title, CaptionOf(c.type));
    }
}

TEST(QtMessageBox, TextIsShownAsPlainText) {
    Seen seen;
    RunQtBox(
        {mtWarning, "Warning", "<b>a</b> & b", mbOK},
        [](QMessageBox* box) {
            // Checked while the box is still open. Under Qt's automatic detection, text with tags
            // like these would be drawn as rich text and the tags would vanish.
            EXPECT_EQ(box->textFormat(), Qt::PlainText);
            PressKey(box, Qt::Key_Return);
        },
        &seen);
    // text() returns the stored string whatever the format, so this shows that the request arrives
    // unescaped, while the format check covers how it is drawn.
    EXPECT_EQ(seen.text, "<b>a</b> & b");
}

} // namespace
