/*
 * Drives the join tab by choosing a first piece through Button4 or typing its path into Edit3,
 * then checks what follows from that path. The folder part goes to Edit6, and the first line of
 * the ".nf" file beside the piece goes to the saved extension and Edit2. The tests write their
 * sets on disk with host paths and hand the window the matching backslash paths. A dialog reply is
 * queued in modal before the click that opens the dialog, and expected values are set against
 * different ones put in the fields beforehand.
 */
#include "WindowFixture.h"
#include "platform/rtl/Drives.h"
#include "support/files/PseudoFiles.h"

#include <QTest>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// The join tab in front, with piece sets made in subfolders of the test's folder.
class JoinSource : public WindowTest {
protected:
    // Bringing this page to the front also switches the open dialog to the "*.001" filter that
    // FirstChoiceFillsTheTab expects.
    JoinSource() { ShowPage(1); }

    // Writes folder\base.001 and, unless extensionFile is null, folder\base.nf holding it;
    // returns the first piece's path text.
    std::string MakeSet(const std::string& folder, const std::string& base,
                        const char* extensionFile) {
        // An existing folder is no error here, so one test can put several sets into "set".
        fs::create_directories(dir.Host(folder));
        WriteHostFile(dir.Host(folder + "/" + base + ".001"), "piece");
        if (extensionFile != nullptr) {
            WriteHostFile(dir.Host(folder + "/" + base + ".nf"), extensionFile);
        }
        return dir.Win(folder + "\\" + base + ".001");
    }

    void Choose(const std::string& path) {
        modal.ChooseFile(path);
        form1->Button4->Click();
    }
};

TEST_F(JoinSource, FirstChoiceFillsTheTab) {
    std::string first = MakeSet("set", "movie", ".avi\r\n");
    // The full bar makes the 0 expected below proof that the choice reset it.
    form1->ProgressBar1->SetPosition(10000);
    Choose(first);
    EXPECT_EQ(modal.OpenDialogs().back().filter, "001文件(*.001)|*.001");
    EXPECT_EQ(form1->Edit3->Text(), first);
    EXPECT_EQ(form1->Edit6->Text(), dir.Win("set\\"));
    EXPECT_EQ(form1->SavedExtension(), ".avi");
    EXPECT_EQ(form1->Edit2->Text(), ".avi");
    EXPECT_EQ(form1->ProgressBar1->Position(), 0);
    EXPECT_TRUE(modal.Boxes().empty());
}

TEST_F(JoinSource, SameChoiceAgainPutsTheSavedExtensionBackWithoutReading) {
    std::string first = MakeSet("set", "movie", ".avi\r\n");
    Choose(first);
    form1->Edit2->Clear();
    Type(form1->Edit2, ".mkv");
    // Three different values tell the outcomes apart: ".mkv" would mean the field was left alone,
    // ".mp4" that the file was read again, and ".avi" can come from the saved value alone.
    WriteHostFile(dir.Host("set/movie.nf"), ".mp4\r\n");
    Choose(first);
    EXPECT_EQ(form1->Edit2->Text(), ".avi");
    EXPECT_EQ(form1->SavedExtension(), ".avi");
}

TEST_F(JoinSource, TargetFolderAndSplitTabFollowTheChosenFolder) {
    Choose(MakeSet("set", "a", ".avi\r\n"));
    std::string source = MakeSource("source.bin", 100);
    form1->Edit1->SetText(source);
    // Set after Edit1, because a refresh of the split tab replaces the target folder; the text
    // "typed" then marks whether such a refresh has happened.
    form1->Edit4->SetText(dir.Win("typed"));

    // Same folder: Edit6 keeps its text, so the split tab is not refreshed.
    Choose(MakeSet("set", "b", ".txt\r\n"));
    EXPECT_EQ(form1->Edit6->Text(), dir.Win("set\\"));
    EXPECT_EQ(form1->Edit4->Text(), dir.Win("typed"));
    EXPECT_EQ(form1->Edit2->Text(), ".txt");

    // A new folder changes Edit6 and so refreshes the split tab: Edit4 goes back to the folder of
    // source.bin, not to that of the chosen piece.
    Choose(MakeSet("other", "c", ".zip\r\n"));
    EXPECT_EQ(form1->Edit6->Text(), dir.Win("other\\"));
    EXPECT_EQ(form1->Edit4->Text(), dir.Win() + "\\");
    EXPECT_EQ(form1->Edit2->Text(), ".zip");
    EXPECT_TRUE(modal.Boxes().empty());
}

TEST_F(JoinSource, ExtensionFileContent) {
    struct Case {
        const char* base;
        const char* extensionFile; // null: none
        const char* saved;
    };
    const Case cases[] = {
        {"none", nullptr, ""},
        {"crlf", "\r\n", ""},
        {"twolines", ".zip\r\n.rar\r\n", ".zip"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        std::string first = MakeSet("set", c.base, c.extensionFile);
        // Without a text of its own in the field, the rows that expect "" would pass even if the
        // choice left Edit2 alone.
        form1->Edit2->SetText(".typed");
        Choose(first);
        EXPECT_EQ(form1->SavedExtension(), c.saved);
        EXPECT_EQ(form1->Edit2->Text(), c.saved);
    }
}

TEST_F(JoinSource, TypingFollowsEveryKeystroke) {
    std::string first = MakeSet("set", "movie", ".avi\r\n");
    Type(form1->Edit2, ".mkv");
    for (std::size_t length = 1; length <= first.size(); ++length) {
        std::string typed = first.substr(0, length);
        // Edit3 already holds the shorter prefix, so just the last character is typed.
        Type(form1->Edit3, typed.substr(length - 1));
        ASSERT_EQ(form1->Edit3->Text(), typed);
        // For a prefix such as "C:\se" the last delimiter is at index 2 and Edit6 must show "C:\";
        // for "C:" it is the colon at index 1, giving "C:".
        std::size_t delimiter = typed.find_last_of("\\:");
        EXPECT_EQ(form1->Edit6->Text(),
                  delimiter == std::string::npos ? "" : typed.substr(0, delimiter + 1));
        // "...\mo" looks for "mo.nf"; from "...\movie" on it is "movie.nf", which exists.
        bool named = typed.find("\\movie") != std::string::npos;
        // Edit2 held ".mkv" before the loop, so the first keystroke must already clear it.
        EXPECT_EQ(form1->Edit2->Text(), named ? ".avi" : "") << typed;
    }
}

TEST_F(JoinSource, CancelChangesNothing) {
    std::string first = MakeSet("set", "movie", ".avi\r\n");
    Choose(first);
    form1->Edit2->SetText(".mkv");
    form1->ProgressBar1->SetPosition(10000);
    modal.CancelFile();
    form1->Button4->Click();
    EXPECT_EQ(form1->Edit3->Text(), first);
    EXPECT_EQ(form1->Edit2->Text(), ".mkv");
    EXPECT_EQ(form1->ProgressBar1->Position(), 10000);
}

TEST_F(JoinSource, EmptyFieldLooksForNoExtensionFile) {
    // What an empty first-piece path would name: ".nf" in the current folder.
    WriteHostFile(dir.Host(".nf"), ".bad\r\n");
    ChangeFolder(dir.Win());
    // Backspace needs a character to remove, so that the field becomes empty through a real
    // change.
    Type(form1->Edit3, "x");
    Type(form1->Edit2, ".mkv");
    QTest::keyClick(form1->Edit3->Widget(), Qt::Key_Backspace);
    EXPECT_EQ(form1->Edit3->Text(), "");
    EXPECT_EQ(form1->Edit6->Text(), "");
    EXPECT_EQ(form1->SavedExtension(), "");
    EXPECT_EQ(form1->Edit2->Text(), "");
}

TEST_F(JoinSource, ExtensionFieldHoldsAllOfTheLineRead) {
    // The line has 40001 characters, of which 32767 are expected: the dot and 32766 times "e".
    const std::string line = "." + std::string(40000, 'e');
    Choose(MakeSet("set", "long", (line + "\r\n").c_str()));
    EXPECT_EQ(form1->SavedExtension(), line.substr(0, 32767));
    EXPECT_EQ(form1->Edit2->Text(), form1->SavedExtension());

    // A file that reports no byte gives an empty line, however much reading it would give.
    std::string first = MakeSet("set", "pseudo", nullptr);
    fs::create_symlink(EndlessPseudoFile, dir.Host("set/pseudo.nf"));
    Choose(first);
    EXPECT_EQ(form1->SavedExtension(), "");
    EXPECT_EQ(form1->Edit2->Text(), "");
    EXPECT_TRUE(modal.Boxes().empty());
}

} // namespace
