/*
 * Changes the source file on the split tab by dialog, by typing, by setting or clearing Edit1, and
 * through Edit6 on the join tab, and checks what follows. A change first runs the piece-count
 * preview, then puts the folder part into Edit4, then shows the size if the text names a file. The
 * order is proved from inside: a callback records the window's texts while a warning box is up.
 * Answers must be queued before the change that raises their boxes.
 */
#include "WindowFixture.h"
#include "platform/rtl/FileAttributes.h"
#include "support/files/HeldFile.h"

#include <cstdint>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

class SplitSource : public WindowTest {
protected:
    // The open button confirming path in the dialog, then OK on each of boxes shown.
    void Choose(const std::string& path, int boxes = 0) {
        // The dialog and its boxes run inside the click, so everything is queued first.
        modal.ChooseFile(path);
        for (int i = 0; i < boxes; ++i) {
            modal.Answer(mrOk);
        }
        form1->Button1->Click();
    }
    // With the trailing backslash, as Edit4 shows it.
    std::string Folder() const { return dir.Win() + "\\"; }
    // Before a size has been shown both captions are empty and this gives a single space.
    std::string SizeShown() const {
        return form1->Label2->Caption() + " " + form1->Label3->Caption();
    }
};

// What the window shows at the moment a box is up.
struct Moment {
    std::string edit4;
    std::string size;
    std::string count;
    // Lets EXPECT_EQ compare whole vectors of moments.
    bool operator==(const Moment&) const = default;
};
void PrintTo(const Moment& m, std::ostream* out) {
    *out << "Edit4 \"" << m.edit4 << "\" size \"" << m.size << "\" count \"" << m.count << "\"";
}

TEST_F(SplitSource, ShowsTheSizeOfTheChosenFile) {
    struct SizeCase {
        std::int64_t size;
        const char* shown;
    };
    const SizeCase cases[] = {
        {0, "0 B"},
        {1023, "1023 B"},
        {1024, "1.00 KB"},
        {1152, "1.12 KB"}, // 112.5 hundredths
        {1408, "1.38 KB"}, // 137.5 hundredths
        {1048575, "1024.00 KB"},
        {1048576, "1.00 MB"},
        {1048576 + 131072, "1.12 MB"}, // 112.5 hundredths
        {2147483647, "2048.00 MB"},
        {4294967296, "4096.00 MB"},
    };
    // The point stays a point whatever the locale's separator.
    UseDecimalSeparator comma(',');
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.size);
        // A separate name for each size, so every choice changes Edit1.
        std::string source = MakeSource("s" + std::to_string(c.size) + ".bin", c.size);
        // Off zero, so that the reset by the choice can be seen.
        form1->ProgressBar1->SetPosition(5000);
        Choose(source);
        EXPECT_EQ(form1->Edit1->Text(), source);
        EXPECT_EQ(SizeShown(), c.shown);
        EXPECT_EQ(form1->Edit4->Text(), Folder());
        EXPECT_EQ(form1->ProgressBar1->Position(), 0);
    }
    EXPECT_TRUE(modal.Boxes().empty());
}

// A new file runs the handler twice (the write, then directly), each time the preview
// first: its warning comes before Edit4 and the size change.
TEST_F(SplitSource, PreviewWarnsBeforeTheFolderAndSizeChange) {
    std::string first = MakeSource("a.bin", 5000);
    ASSERT_TRUE(CreateDir(dir.Win("sub")));
    WriteHostFile(dir.Host("sub/b.bin"), PatternBytes(3000));
    std::string second = dir.Win("sub\\b.bin");
    std::vector<Moment> moments;
    // Runs while the box is still open, which catches texts that are replaced later in the same
    // click.
    modal.OnBox([&](const Box&) {
        moments.push_back({form1->Edit4->Text(), SizeShown(), form1->Label7->Caption()});
    });
    // For the warning that setting "-1" raises at once, before there is a source.
    modal.Answer(mrOk);
    form1->Edit5->SetText("-1");
    Choose(first, 2);
    Choose(second, 2);

    // One from setting Edit5 and two from each of the two choices.
    EXPECT_EQ(modal.Boxes(), std::vector<Box>(5, Warning("容量无效")));
    // Each box shows the state its run started from. The first run for a.bin still sees blanks and
    // the second sees 4.88 KB; the first for b.bin still sees a.bin's values and the second sees
    // 2.93 KB.
    EXPECT_EQ(moments, (std::vector<Moment>{
                           {"", " ", ""},
                           {"", " ", ""},
                           {Folder(), "4.88 KB", ""},
                           {Folder(), "4.88 KB", ""},
                           {Folder() + "sub\\", "2.93 KB", ""},
                       }));
    EXPECT_EQ(form1->Edit4->Text(), Folder() + "sub\\");
    EXPECT_EQ(SizeShown(), "2.93 KB");
    // The refused text stays in the field, which is why each later run warns again.
    EXPECT_EQ(form1->Edit5->Text(), "-1");
}

TEST_F(SplitSource, EmptyingTheSourceEmptiesCountAndFolderButKeepsTheSize) {
    form1->Edit1->SetText(MakeSource("a.bin", 5000));
    form1->Edit5->SetText("1");
    form1->Button7->Click();
    // 5000 bytes in pieces of 1024: four full ones and a last one of 904.
    ASSERT_EQ(form1->Label7->Caption(), "5");
    modal.Answer(mrOk);
    form1->Edit5->SetText("-1");
    std::vector<Moment> moments;
    // Set after the first warning has gone, so only the box raised by the clearing is recorded.
    modal.OnBox([&](const Box&) {
        moments.push_back({form1->Edit4->Text(), SizeShown(), form1->Label7->Caption()});
    });
    modal.Answer(mrOk);
    form1->Edit1->Clear();

    // The count went before the preview ran, the folder after it.
    EXPECT_EQ(moments, (std::vector<Moment>{{Folder(), "4.88 KB", ""}}));
    EXPECT_EQ(form1->Label7->Caption(), "");
    EXPECT_EQ(form1->Edit4->Text(), "");
    EXPECT_EQ(SizeShown(), "4.88 KB");
}

TEST_F(SplitSource, ChoosingTheSameFileAgainRefreshesOnce) {
    std::string source = MakeSource("a.bin", 5000);
    form1->Edit5->SetText("1");
    form1->Button7->Click();
    Choose(source);
    ASSERT_EQ(form1->Label7->Caption(), "5");
    // Same name, new length: the new size and count can only come from reading the file again.
    WriteHostFile(dir.Host("a.bin"), PatternBytes(3000));
    // A value no refresh would produce, so the return of the source's folder proves that the
    // handler ran.
    form1->Edit4->SetText("D:\\elsewhere\\");
    form1->ProgressBar1->SetPosition(5000);
    Choose(source);

    EXPECT_EQ(SizeShown(), "2.93 KB");
    EXPECT_EQ(form1->Label7->Caption(), "3");
    EXPECT_EQ(form1->Edit4->Text(), Folder());
    EXPECT_EQ(form1->ProgressBar1->Position(), 0);
    EXPECT_TRUE(modal.Boxes().empty());

    // The name already in Edit1 runs the handler once: one warning.
    modal.Answer(mrOk);
    form1->Edit5->SetText("-1");
    Choose(source, 1);
    // One from setting "-1" and one from the choice; a new name would have added two.
    EXPECT_EQ(modal.Boxes(), std::vector<Box>(2, Warning("容量无效")));
}

TEST_F(SplitSource, CancellingTheDialogChangesNothing) {
    std::string source = MakeSource("a.bin", 5000);
    Choose(source);
    // Folder and bar are moved away from what a refresh would set, so a run of the handler after
    // the cancel would show.
    form1->Edit4->SetText("D:\\elsewhere\\");
    form1->ProgressBar1->SetPosition(5000);
    modal.CancelFile();
    form1->Button1->Click();

    EXPECT_EQ(form1->Edit1->Text(), source);
    EXPECT_EQ(form1->Edit4->Text(), "D:\\elsewhere\\");
    EXPECT_EQ(form1->ProgressBar1->Position(), 5000);
    EXPECT_TRUE(modal.Boxes().empty());
}

TEST_F(SplitSource, JoinTargetChangesRefreshTheSplitTab) {
    form1->Edit1->SetText(MakeSource("a.bin", 5000));
    form1->Edit5->SetText("1");
    form1->Button7->Click();
    ASSERT_EQ(form1->Label7->Caption(), "5");
    // Folder and file are both made stale, so the single character typed into Edit6 has to refresh
    // folder, size and count.
    form1->Edit4->SetText("D:\\elsewhere\\");
    WriteHostFile(dir.Host("a.bin"), PatternBytes(3000));
    ShowPage(1);
    Type(form1->Edit6, "D");

    EXPECT_EQ(form1->Edit4->Text(), Folder());
    EXPECT_EQ(SizeShown(), "2.93 KB");
    EXPECT_EQ(form1->Label7->Caption(), "3");

    form1->Edit1->Clear();
    // With an empty source the refresh must blank this, while the size last shown stays.
    form1->Edit4->SetText("D:\\elsewhere\\");
    Type(form1->Edit6, ":");
    EXPECT_EQ(form1->Edit4->Text(), "");
    EXPECT_EQ(form1->Label7->Caption(), "");
    EXPECT_EQ(SizeShown(), "2.93 KB");
    EXPECT_TRUE(modal.Boxes().empty());
}

// Edit4 follows the folder part after each character; the size changes only while the
// text names an existing file.
TEST_F(SplitSource, TypingAPathCharacterByCharacter) {
    // Its name is the start of "ab.bin", so the typed text names an existing file once before it
    // is complete.
    MakeSource("a", 100);
    std::string path = MakeSource("ab.bin", 2048);
    form1->Edit5->SetText("1");
    form1->Button7->Click();
    std::string size;
    std::string count;
    for (std::size_t length = 1; length <= path.size(); ++length) {
        std::string typed = path.substr(0, length);
        SCOPED_TRACE(typed);
        Type(form1->Edit1, path.substr(length - 1, 1));
        ASSERT_EQ(form1->Edit1->Text(), typed);
        // 100 bytes fit in one piece of 1 KB and 2048 bytes fill exactly two. Between these two
        // points the earlier size and count stay.
        if (typed == dir.Win("a")) {
            size = "100 B";
            count = "1";
        } else if (typed == path) {
            size = "2.00 KB";
            count = "2";
        }
        // With neither sign in the text, find_last_of gives npos, and npos + 1 wraps to 0: the
        // folder part is empty.
        EXPECT_EQ(form1->Edit4->Text(), typed.substr(0, typed.find_last_of("\\:") + 1));
        EXPECT_EQ(SizeShown(), size.empty() ? " " : size);
        EXPECT_EQ(form1->Label7->Caption(), count);
    }
    // Shows that the loop reached the full path.
    EXPECT_EQ(size, "2.00 KB");
    EXPECT_TRUE(modal.Boxes().empty());
}

TEST_F(SplitSource, AFolderNameShowsNoSize) {
    form1->Edit1->SetText(MakeSource("a.bin", 5000));
    ASSERT_TRUE(CreateDir(dir.Win("sub")));
    // Without the backslash "sub" counts as a file name and Edit4 gets its parent; with it Edit4
    // gets "sub\" itself.
    for (const std::string& folder : {dir.Win("sub"), dir.Win("sub") + "\\"}) {
        form1->Edit1->SetText(folder);
        EXPECT_EQ(form1->Edit4->Text(), folder.substr(0, folder.rfind('\\') + 1)) << folder;
        EXPECT_EQ(SizeShown(), "4.88 KB") << folder;
    }
    EXPECT_TRUE(modal.Boxes().empty());
}

// A pipe is no file: naming one must not wait for a writer that never comes.
TEST_F(SplitSource, APipeNamedAsTheSourceShowsNoSizeAndReturns) {
    form1->Edit1->SetText(MakeSource("a.bin", 5000));
    form1->Edit5->SetText("1");
    form1->Button7->Click();
    ASSERT_EQ(mkfifo(dir.Host("pipe.bin").c_str(), 0644), 0);
    form1->Edit1->SetText(dir.Win("pipe.bin"));
    EXPECT_EQ(form1->Edit4->Text(), Folder());
    EXPECT_EQ(SizeShown(), "4.88 KB");
    // Size and count stay those of a.bin, the last real file named.
    EXPECT_EQ(form1->Label7->Caption(), "5");
    EXPECT_TRUE(modal.Boxes().empty());
    modal.Answer(mrOk);
    form1->Button3->Click();
    // The split treats the pipe as a missing file, too.
    EXPECT_EQ(modal.Boxes(), (std::vector<Box>{Warning("该文件不存在")}));
}

TEST_F(SplitSource, SourceThatCannotBeOpenedReachesTheErrorBox) {
    form1->Edit1->SetText(MakeSource("a.bin", 5000));
    form1->Edit5->SetText("1");
    form1->Button7->Click();
    ASSERT_EQ(form1->Label7->Caption(), "5");
    MakeSource("held.bin", 100);
    // Has to live past the choice below, as it is what makes the open fail.
    HeldFile held(dir.Host("held.bin"));
    // Where the host grants no lease the file would open normally and the test would prove
    // nothing.
    if (!held.Ok()) {
        GTEST_SKIP() << "no file leases here";
    }
    form1->ProgressBar1->SetPosition(5000);
    Choose(dir.Win("held.bin"), 3);

    // The written name's run: the preview's warning, then the error box; the direct run
    // finds Edit5 empty and ends the click at the open.
    EXPECT_EQ(modal.Boxes(), (std::vector<Box>{Warning("容量无效"), ErrorBox("I/O error 32"),
                                               ErrorBox("I/O error 32")}));
    EXPECT_EQ(form1->Edit5->Text(), "");
    EXPECT_EQ(form1->Label7->Caption(), "");
    EXPECT_EQ(form1->Edit4->Text(), Folder());
    // The size of held.bin was never read, so a.bin's remains.
    EXPECT_EQ(SizeShown(), "4.88 KB");
    // The error ended the click before the bar's reset.
    EXPECT_EQ(form1->ProgressBar1->Position(), 5000);
}

} // namespace
