/*
 * Follows an exception out of an event handler and into an error box: HandleEvent catches it, the
 * message may gain a full stop, and the application title becomes the caption. ScriptedModal
 * records the boxes, so answers are queued before the error is raised and the record is read
 * afterwards.
 */
#include "platform/rtl/Exceptions.h"
#include "platform/vcl/TApplication.h"
#include "tests/support/modal/ScriptedModal.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// The last byte decides: above '.' (0x2E) a stop is added, otherwise the text stays as it is. So
// '2' (0x32) gets one, '-' (0x2D) does not, and an empty text stays empty.
TEST(ErrorBoxText, AppendsAFullStopAfterACharacterAboveIt) {
    struct Case {
        std::string text;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"File access denied", "File access denied."},
        {"", ""},
        {"abc.", "abc."},
        {"x)", "x)"}, // ')' is below '.'
        {"x/", "x/."},
        {"I/O error 112", "I/O error 112."},
        {"文件不存在", "文件不存在."}, // the last byte of a UTF-8 character is above 0x7F
        {"end-", "end-"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TApplication::ErrorBoxText(c.text), c.shown) << c.text;
    }
}

TEST(HandleEvent, AnErrorShowsTheDefaultBoxAndEndsTheHandler) {
    ScriptedModal modal;
    modal.Answer(mrOk);
    bool after = false;
    TestApplication().HandleEvent([&] {
        throw EInOutError(5);
        after = true;
    });
    EXPECT_FALSE(after);
    EXPECT_EQ(modal.Boxes(), (std::vector<Box>{{mtError, "Mizbo", "File access denied.", mbOK}}));
}

TEST(HandleEvent, AnyErrorObjectIsShown) {
    ScriptedModal modal;
    modal.Answer(mrOk);
    modal.Answer(mrOk);
    TestApplication().HandleEvent([] { throw std::runtime_error("plain"); });
    // An int carries no message, so the test asks only that the box has some text.
    TestApplication().HandleEvent([] { throw 42; });
    ASSERT_EQ(modal.Boxes().size(), 2u);
    EXPECT_EQ(modal.Boxes()[0].text, "plain.");
    EXPECT_EQ(modal.Boxes()[1].type, mtError);
    EXPECT_FALSE(modal.Boxes()[1].text.empty());
}

TEST(HandleEvent, AHandlerWithoutErrorShowsNothing) {
    ScriptedModal modal;
    bool ran = false;
    TestApplication().HandleEvent([&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(modal.Boxes().empty());
}

TEST(ShowException, CaptionIsTheApplicationTitle) {
    ScriptedModal modal;
    modal.Answer(mrOk);
    TestApplication().SetTitle("Other");
    TestApplication().ShowException(EInOutError(112));
    // The title outlives this test, and other tests expect "Mizbo" as the caption, so it is put
    // back before the check.
    TestApplication().SetTitle("Mizbo");
    EXPECT_EQ(modal.Boxes(), (std::vector<Box>{{mtError, "Other", "I/O error 112.", mbOK}}));
}

} // namespace
