/*
 * Tests the small helpers behind splitting and joining one at a time: path building, folder
 * creation, the size of a progress step and the read-only question. Path building and the step are
 * checked on values alone, the others on files in a temporary folder. A recording bar or a FakeUi
 * stands in for the window where a helper needs one.
 */
#include "platform/rtl/Drives.h"
#include "platform/rtl/FileAttributes.h"
#include "split_join/CopyBlock.h"
#include "split_join/FolderPaths.h"
#include "split_join/ProgressStep.h"
#include "split_join/ReadOnlyConfirm.h"
#include "tests/split_join/FakeUi.h"
#include "tests/support/files/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

TEST(JoinFolderAndName, PutsTheFileNameIntoTheFolderWithOneBackslash) {
    struct Case {
        std::string folder;
        std::string path;
        std::string joined;
    };
    // The name starts after the last backslash or colon of the path, so D:video.001 gives
    // video.001. A slash at the end of the folder does not count as a backslash, so one is still
    // added.
    const std::vector<Case> cases = {
        {"C:\\out", "D:\\in\\video.001", "C:\\out\\video.001"},
        {"C:\\out\\", "D:\\in\\video.001", "C:\\out\\video.001"},
        {"C:", "D:\\in\\video.001", "C:\\video.001"},
        {"C:\\out", "video.001", "C:\\out\\video.001"},
        {"C:\\out/", "video.001", "C:\\out/\\video.001"},
        {"C:\\out", "D:video.001", "C:\\out\\video.001"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.joined, JoinFolderAndName(c.folder, c.path)) << c.folder << " " << c.path;
    }
}

class CreateFolderChainTest : public testing::Test {
protected:
    void SetUp() override { MapDrive('D', temp.Host()); }
    void TearDown() override { ResetDrives(); }

    static bool IsFolder(const std::string& host) {
        struct stat st;
        return stat(host.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    }

    TempFolder temp;
};

TEST_F(CreateFolderChainTest, MakesEveryMissingLevel) {
    CreateFolderChain("D:\\a\\b");
    EXPECT_TRUE(IsFolder(temp.Host("a/b")));
    WriteHostFile(temp.Host("a/b/keep"), "x");
    // A second call on an existing chain must leave its content as it was.
    CreateFolderChain("D:\\a\\b");
    EXPECT_EQ("x", ReadHostFile(temp.Host("a/b/keep")));

    CreateFolderChain("D:\\c\\d\\");
    EXPECT_TRUE(IsFolder(temp.Host("c/d")));
}

TEST_F(CreateFolderChainTest, RelativeFolderLiesBelowTheCurrentFolder) {
    ChangeFolder("D:\\");
    CreateFolderChain("rel\\deep");
    EXPECT_TRUE(IsFolder(temp.Host("rel/deep")));
}

// The helper reports nothing when it fails, so a caller notices only when it uses the folder.
TEST_F(CreateFolderChainTest, PassesOverWhatCannotBeMadeWithoutAWord) {
    WriteHostFile(temp.Host("file"), "x");
    EXPECT_NO_THROW(CreateFolderChain("D:\\file\\sub"));
    EXPECT_EQ("x", ReadHostFile(temp.Host("file")));
    EXPECT_NO_THROW(CreateFolderChain("Q:\\nowhere\\sub"));
    EXPECT_NO_THROW(CreateFolderChain("\\\\server\\share\\sub"));
}

// Fails the test on any move of the bar, because setting the step must not change its position. A
// step still at -1 means that none was set.
class RecordingBar : public ProgressBar {
public:
    int Min() const override { return 0; }
    int Max() const override { return 10000; }
    void SetPosition(int) override { ADD_FAILURE() << "position touched"; }
    void SetStep(int value) override { step = value; }
    void StepIt() override { ADD_FAILURE() << "stepped"; }
    int step = -1;
};

TEST(SetProgressStep, StepFitsOneMoreThanTheWholeBlocksIntoTheRange) {
    // The step is 10000 / (total / 524288 + 1) in whole numbers: 1048576 is 2 blocks and gives
    // 10000 / 3 = 3333. 5 GiB is 10240 blocks and would give 0, so 1 is the least. A negative
    // total is treated like an empty one.
    const std::vector<std::pair<std::int64_t, int>> cases = {
        {0, 10000},      {524287, 10000},           {524288, 5000},
        {1048576, 3333}, {10485760, 476},           {1073741824, 4},
        {2147483647, 2}, {2147483648LL, 2},         {5LL << 30, 1},
        {-1, 10000},     {-2147483648LL * 2, 10000}};
    for (const auto& [total, step] : cases) {
        RecordingBar bar;
        SetProgressStep(bar, total, CopyBlock);
        EXPECT_EQ(step, bar.step) << total;
    }
}

class ConfirmClearReadOnlyTest : public testing::Test {
protected:
    mode_t Mode() const {
        struct stat st;
        stat(path.c_str(), &st);
        return st.st_mode & 07777;
    }

    // Declared before the two paths, which are initialised from it.
    TempFolder temp;
    std::string path = temp.Host(".hidden");
    std::string win = temp.Win(".hidden");
};

TEST_F(ConfirmClearReadOnlyTest, NotReadOnlyAsksNothing) {
    WriteHostFile(path, "x");
    FakeUi ui;
    EXPECT_EQ(ReadOnlyAnswer::NotReadOnly, ConfirmClearReadOnly(ui, win));
    EXPECT_TRUE(ui.Shown().empty());
}

TEST_F(ConfirmClearReadOnlyTest, YesClearsTheReadOnlyFlagOnly) {
    WriteHostFile(path, "x");
    chmod(path.c_str(), 0550);
    FakeUi ui;
    ui.Expect({YesNoBox("\".hidden\"是只读文件，继续吗？", BoxKind::Confirmation, Answer::Yes)});
    EXPECT_EQ(ReadOnlyAnswer::Agreed, ConfirmClearReadOnly(ui, win));
    // From 0550 only the owner's write bit is added. The attribute check shows that hidden stays
    // while read-only goes.
    EXPECT_EQ(0750u, Mode());
    EXPECT_EQ(faHidden, FileGetAttr(win));
}

TEST_F(ConfirmClearReadOnlyTest, AnyOtherAnswerLeavesTheFileAlone) {
    for (Answer answer : {Answer::No, Answer::Closed}) {
        WriteHostFile(path, "x");
        chmod(path.c_str(), 0444);
        FakeUi ui;
        ui.Expect({YesNoBox("\".hidden\"是只读文件，继续吗？", BoxKind::Confirmation, answer)});
        EXPECT_EQ(ReadOnlyAnswer::Declined, ConfirmClearReadOnly(ui, win));
        EXPECT_EQ(0444u, Mode());
        // Makes the file writable again for the next round's WriteHostFile.
        chmod(path.c_str(), 0644);
    }
}
