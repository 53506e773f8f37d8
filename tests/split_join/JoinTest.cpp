/*
 * Runs the join on real files in a temporary folder and compares the boxes shown, the outcome
 * returned and the bytes left on disk. A test lays out a piece set, scripts a FakeUi with the
 * boxes it expects, and calls the join through RunJoin or directly. The set folder is compared
 * along with the joined file, because the join may delete pieces and a refused or failed run must
 * not lose data. Two tests mount a small disk and are skipped where that cannot be done.
 */
#include "split_join/Join.h"

#include "platform/rtl/Drives.h"
#include "platform/rtl/Exceptions.h"
#include "split_join/CopyBlock.h"
#include "split_join/Split.h"
#include "tests/split_join/FakeUi.h"
#include "tests/split_join/HostFiles.h"
#include "tests/support/files/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Content = std::map<std::string, std::string>;

ScriptedBox ReadOnlyQuestion(const std::string& name, Answer answer) {
    return YesNoBox("\"" + name + "\"是只读文件，继续吗？", BoxKind::Confirmation, answer);
}
ScriptedBox OverwriteTarget(Answer answer) {
    return YesNoBox("该文件已存在，覆盖吗？", BoxKind::Confirmation, answer);
}
const ScriptedBox Success = InformationBox("文件合并成功");
const ScriptedBox SameAsSource = WarningBox("目标文件不能与源文件名称相同!");

// Scripts the boxes before the call, since the join asks while it runs. Boxes that never came are
// reported when the caller's FakeUi is destroyed.
JoinOutcome RunJoin(FakeUi& ui, const JoinRequest& request, const std::vector<ScriptedBox>& boxes) {
    ui.Expect(boxes);
    return JoinPieces(ui, request);
}

// A piece set in folder "set", the joined file going to "out".
class JoinTest : public testing::Test {
protected:
    JoinTest() {
        mkdir(temp.Host("set").c_str(), 0755);
        mkdir(temp.Host("out").c_str(), 0755);
    }
    void TearDown() override { ResetDrives(); }

    void MakeSet(const Content& files) {
        for (const auto& [name, bytes] : files) {
            WriteHostFile(Set(name), bytes);
        }
    }
    std::string Set(const std::string& name = "") const {
        return name.empty() ? temp.Host("set") : temp.Host("set/" + name);
    }
    std::string Out(const std::string& name = "") const {
        return name.empty() ? temp.Host("out") : temp.Host("out/" + name);
    }
    // The request names the first piece alone; the join finds the others beside it and names its
    // result x plus the extension.
    JoinRequest Request(const std::string& extension, bool deletePieces) const {
        return {temp.Win("set\\x.001"), extension, temp.Win("out"), deletePieces};
    }

    TempFolder temp;
    const Content threePieces{
        {"x.001", "first "}, {"x.002", "second "}, {"x.003", "third"}, {"x.nf", ".txt\r\n"}};
};

} // namespace

TEST(IllegalExtensionChars, RefusesTheNineCharactersWhereverTheyStand) {
    for (char c : std::string("\"*/:<>?\\|")) {
        // Tries the character alone, after a dot, in front and in the middle, so a check of just
        // one position would not pass.
        for (const std::string& extension :
             {std::string(1, c), "." + std::string(1, c), std::string(1, c) + "txt",
              "a" + std::string(1, c) + "b"}) {
            EXPECT_TRUE(HasIllegalExtensionChar(extension)) << extension;
        }
    }
    for (const std::string extension : {".txt", "tar.gz", " ", "\x01\x1f", "扩展名", ""}) {
        EXPECT_FALSE(HasIllegalExtensionChar(extension)) << extension;
    }
}

TEST_F(JoinTest, RoundTripWithAndWithoutDeletion) {
    const std::string source = PatternBytes(3 * CopyBlock + 123, 3);
    WriteHostFile(temp.Host("x.bin"), source);
    FakeUi splitUi;
    splitUi.Expect({InformationBox("文件切割完毕")});
    // The piece size is no multiple of the copy block: 3 blocks and 123 bytes in pieces of a block
    // and 7 bytes leave 102 bytes for the fourth piece. With the extension file that makes the 5
    // entries asserted below.
    SplitFile(splitUi, {temp.Win("x.bin"), temp.Win("set"), CopyBlock + 7});
    const Content set = FolderContent(Set());
    ASSERT_EQ(5u, set.size());

    // This run keeps the pieces, which the deleting run below needs as its input.
    FakeUi keep;
    EXPECT_EQ(JoinOutcome::Done, RunJoin(keep, Request("bin", false), {Success}));
    EXPECT_EQ(source, ReadHostFile(Out("x.bin")));
    EXPECT_EQ(set, FolderContent(Set()));
    EXPECT_EQ(10000, keep.Position());

    FakeUi remove;
    // The extension now has its dot, yet the name is again x.bin. The target folder does not exist
    // and has to be made by the join.
    JoinRequest request = Request(".bin", true);
    request.targetFolder = temp.Win("out\\again\\deeper");
    EXPECT_EQ(JoinOutcome::Done, RunJoin(remove, request, {Success}));
    EXPECT_EQ(source, ReadHostFile(Out("again/deeper/x.bin")));
    EXPECT_TRUE(FolderContent(Set()).empty());
}

TEST_F(JoinTest, SetEndsAtTheFirstMissingPiece) {
    struct Case {
        std::string name;
        Content set;
        std::string joined;
        Content left; // with deletion
        // Expected bar steps. Unlike the split, the join also steps for a block that is not full,
        // but not for an empty piece: three pieces with an empty one in the middle give 2.
        int reads;
    };
    const std::vector<Case> cases = {
        {"gap",
         {{"x.001", "a"}, {"x.002", "b"}, {"x.004", "d"}, {"x.nf", ".t\r\n"}},
         "ab",
         {{"x.004", "d"}},
         2},
        {"folder named as a piece",
         {{"x.001", "a"}, {"x.002", "<folder>"}},
         "a",
         {{"x.002", "<folder>"}},
         1},
        // Neither may be read: a pipe waits for a writer, the device never ends.
        {"pipe named as a piece",
         {{"x.001", "a"}, {"x.002", "<fifo>"}},
         "a",
         {{"x.002", "<fifo>"}},
         1},
        {"piece linked to a device",
         {{"x.001", "a"}, {"x.002", "<device>"}},
         "a",
         {{"x.002", "<device>"}},
         1},
        {"single piece", {{"x.001", "only"}}, "only", {}, 1},
        {"empty piece", {{"x.001", "a"}, {"x.002", ""}, {"x.003", "c"}}, "ac", {}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool deletePieces : {false, true}) {
            std::filesystem::remove_all(Set());
            // Without this the joined file of the last round would bring up the overwrite
            // question, which is not scripted.
            std::filesystem::remove_all(Out());
            mkdir(Set().c_str(), 0755);
            for (const auto& [name, bytes] : c.set) {
                if (bytes == "<folder>") {
                    mkdir(Set(name).c_str(), 0755);
                } else if (bytes == "<fifo>") {
                    mkfifo(Set(name).c_str(), 0644);
                } else if (bytes == "<device>") {
                    symlink("/dev/zero", Set(name).c_str());
                } else {
                    WriteHostFile(Set(name), bytes);
                }
            }
            FakeUi ui;
            EXPECT_EQ(JoinOutcome::Done, RunJoin(ui, Request("t", deletePieces), {Success}));
            EXPECT_EQ(c.joined, ReadHostFile(Out("x.t")));
            EXPECT_EQ(deletePieces ? c.left : c.set, FolderContent(Set()));
            EXPECT_EQ(c.reads, ui.StepIts());
        }
    }
}

TEST_F(JoinTest, WorkedProgressFigures) {
    MakeSet({{"x.001", PatternBytes(1048576, 1)}, {"x.002", PatternBytes(1048576, 2)}});
    FakeUi ui;
    EXPECT_EQ(JoinOutcome::Done, RunJoin(ui, Request("bin", false), {Success}));
    // Each piece is 2 blocks of 524288 bytes. A step of 1428 is 10000 / 7, so the total behind it
    // is 6 blocks, more than the 4 that are copied. The 4 steps add up to 5712, so the final 10000
    // is set and not stepped to.
    EXPECT_EQ((std::vector<int>{1428, 1428}), ui.Steps());
    EXPECT_EQ(4, ui.StepIts());
    EXPECT_EQ(10000, ui.Position());
}

TEST_F(JoinTest, RefusesATargetThatTheJoinReadsOrDeletes) {
    // D: becomes a second name for the set folder, so comparing path texts would not find the
    // clash.
    MapDrive('D', Set());
    struct Case {
        std::string extension;
        std::string folder;
        bool deletePieces;
    };
    // The joined file would be a file of the set, spelled with a drive alias, a trailing backslash
    // or a path relative to the current folder. x.004 does not exist yet but would follow x.003
    // and be taken for a piece. x.nf clashes because it is to be deleted.
    const std::vector<Case> cases = {
        {"001", temp.Win("set"), false},
        {".001", "D:\\", false},
        {"002", temp.Win("set"), false},
        {"003", "D:", true},
        {"004", temp.Win("set") + "\\", false},
        {"nf", temp.Win("set"), true},
        {"002", ".", false},
        {"001", "..\\set\\.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extension + " in " + c.folder);
        MakeSet(threePieces);
        ChangeFolder(temp.Win("set"));
        FakeUi ui;
        EXPECT_EQ(JoinOutcome::Stopped,
                  RunJoin(ui, {temp.Win("set\\x.001"), c.extension, c.folder, c.deletePieces},
                          {SameAsSource}));
        EXPECT_EQ(threePieces, FolderContent(Set()));
    }
}

TEST_F(JoinTest, RefusesTargetsThatAreOrWouldBecomeFilesOfTheSet) {
    ASSERT_EQ(symlink(Set().c_str(), temp.Host("lnk").c_str()), 0);
    // Built in parts, since a single literal would end at the NUL when turned into a string.
    const std::string nulExtension = std::string(".003") + '\0' + "x";
    struct Case {
        std::string what;
        std::string extension;
        bool deletePieces;
        ScriptedBox box;
        JoinOutcome outcome;
    };
    const std::vector<Case> cases = {
        {"next piece, folder through a link", "003", true, SameAsSource, JoinOutcome::Stopped},
        {"piece after the next", "004", false, SameAsSource, JoinOutcome::Stopped},
        {"extension file deleted", "nf", true, SameAsSource, JoinOutcome::Stopped},
        {"extension file in other case", "NF", true, SameAsSource, JoinOutcome::Stopped},
        // The host would cut the name to x.003 at the NUL.
        {"NUL in the extension", nulExtension, true, WarningBox("文件写入失败!"),
         JoinOutcome::StoppedRestoreExtension},
    };
    const Content twoPieces{{"x.001", "first "}, {"x.002", "second"}, {"x.nf", ".txt\r\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeSet(twoPieces);
        FakeUi ui;
        EXPECT_EQ(c.outcome,
                  RunJoin(ui,
                          {temp.Win("set\\x.001"), c.extension, temp.Win("lnk"), c.deletePieces},
                          {c.box}));
        EXPECT_EQ(twoPieces, FolderContent(Set()));
    }
}

TEST_F(JoinTest, APieceThatTurnsOutToBeTheJoinedFileEndsTheSetBeforeIt) {
    // Were the joined file read into itself, only a full disk would end the join.
    SmallTmpfs disk(1 << 20);
    if (!disk.Ok()) {
        GTEST_SKIP() << "no tmpfs can be mounted here";
    }
    // Piece 2 leads to the joined file, which does not exist until the join creates it.
    MakeSet({{"x.001", "first "}, {"x.nf", ".txt\r\n"}});
    ASSERT_EQ(symlink((disk.Host() + "/x.txt").c_str(), Set("x.002").c_str()), 0);
    JoinRequest request = Request("txt", true);
    request.targetFolder = HostToWindows(disk.Host());
    FakeUi ui;
    EXPECT_EQ(JoinOutcome::Done, RunJoin(ui, request, {Success}));
    EXPECT_EQ("first ", ReadHostFile(disk.Host() + "/x.txt"));
    // The link survives the deletion because it was not joined, and reading through it gives the
    // joined file's bytes.
    EXPECT_EQ((Content{{"x.002", "first "}}), FolderContent(Set()));
}

TEST_F(JoinTest, ExtensionFileIsAFairTargetWhenItIsKept) {
    MakeSet(threePieces);
    FakeUi ui;
    // With deletion off, x.nf may be overwritten after the usual question; the same target with
    // deletion on is refused above.
    JoinRequest request = Request("nf", false);
    request.targetFolder = temp.Win("set");
    EXPECT_EQ(JoinOutcome::Done, RunJoin(ui, request, {OverwriteTarget(Answer::Yes), Success}));
    EXPECT_EQ("first second third", ReadHostFile(Set("x.nf")));
}

TEST_F(JoinTest, ExistingTargetNotReplacedUnlessYes) {
    // Closing the box counts as No. The cancel text ends in a full-width mark here and in an ASCII
    // one after the read-only question, and FakeUi tells them apart.
    for (Answer answer : {Answer::No, Answer::Closed}) {
        MakeSet(threePieces);
        WriteHostFile(Out("x.txt"), "keep me");
        FakeUi ui;
        EXPECT_EQ(
            JoinOutcome::Stopped,
            RunJoin(ui, Request("txt", true), {OverwriteTarget(answer), WarningBox("操作取消！")}));
        EXPECT_EQ("keep me", ReadHostFile(Out("x.txt")));
        EXPECT_EQ(threePieces, FolderContent(Set()));
    }
}

TEST_F(JoinTest, ReadOnlyTarget) {
    MakeSet(threePieces);
    WriteHostFile(Out("x.txt"), "keep me");
    MakeReadOnly(Out("x.txt"));
    FakeUi declined;
    // Agreeing to overwrite is not enough for a read-only file: a second question follows, and No
    // there gives a different outcome from No to the first.
    EXPECT_EQ(JoinOutcome::StoppedRestoreExtension,
              RunJoin(declined, Request("txt", false),
                      {OverwriteTarget(Answer::Yes), ReadOnlyQuestion("x.txt", Answer::No),
                       WarningBox("操作取消!")}));
    EXPECT_EQ("keep me", ReadHostFile(Out("x.txt")));
    struct stat st;
    stat(Out("x.txt").c_str(), &st);
    EXPECT_EQ(0u, st.st_mode & 0222);

    FakeUi agreed;
    EXPECT_EQ(JoinOutcome::Done, RunJoin(agreed, Request("txt", false),
                                         {OverwriteTarget(Answer::Yes),
                                          ReadOnlyQuestion("x.txt", Answer::Yes), Success}));
    EXPECT_EQ("first second third", ReadHostFile(Out("x.txt")));
}

TEST_F(JoinTest, ReadOnlyFilesOfTheSetStayWhenDeclined) {
    MakeSet(threePieces);
    MakeReadOnly(Set("x.002"));
    MakeReadOnly(Set("x.nf"));
    FakeUi ui;
    // The files of the set are asked about one by one and a No keeps just that file; the join
    // itself still counts as done.
    EXPECT_EQ(JoinOutcome::Done, RunJoin(ui, Request("txt", true),
                                         {ReadOnlyQuestion("x.002", Answer::No),
                                          ReadOnlyQuestion("x.nf", Answer::Yes), Success}));
    EXPECT_EQ("first second third", ReadHostFile(Out("x.txt")));
    EXPECT_EQ((Content{{"x.002", "second "}}), FolderContent(Set()));
}

TEST_F(JoinTest, CreationFailure) {
    MakeSet(threePieces);
    // A plain file where a folder is needed makes the target impossible to create, so the join
    // must stop with the set untouched.
    WriteHostFile(temp.Host("blocker"), "");
    JoinRequest request = Request("txt", true);
    request.targetFolder = temp.Win("blocker\\sub");
    FakeUi ui;
    EXPECT_EQ(JoinOutcome::StoppedRestoreExtension,
              RunJoin(ui, request, {WarningBox("文件写入失败!")}));
    EXPECT_EQ(threePieces, FolderContent(Set()));
}

TEST_F(JoinTest, MissingFirstPiece) {
    FakeUi ui;
    EXPECT_EQ(JoinOutcome::Stopped,
              RunJoin(ui, Request("txt", true), {WarningBox("源文件不存在！")}));
    EXPECT_TRUE(FolderContent(Out()).empty());
}

TEST_F(JoinTest, FullDiskKeepsWhatWasWrittenAndEveryPieceNotCopiedInFull) {
    // The disk holds 2 blocks and the pieces need 3 * 3/4 = 2.25 blocks, so the first two fit and
    // the space runs out within the third.
    SmallTmpfs disk(2 * CopyBlock);
    if (!disk.Ok()) {
        GTEST_SKIP() << "no tmpfs can be mounted here";
    }
    std::vector<std::string> pieces;
    std::string whole;
    for (unsigned k = 1; k <= 3; ++k) {
        pieces.push_back(PatternBytes(CopyBlock * 3 / 4, k));
        whole += pieces.back();
        WriteHostFile(Set("x.00" + std::to_string(k)), pieces.back());
    }
    WriteHostFile(Set("x.nf"), ".bin\r\n");
    JoinRequest request = Request("bin", true);
    request.targetFolder = HostToWindows(disk.Host());
    FakeUi ui;
    try {
        // Called without a script: the error leaves as an exception and no box may come before it.
        JoinPieces(ui, request);
        ADD_FAILURE() << "no error";
    } catch (const EInOutError& e) {
        EXPECT_STREQ("I/O error 112", e.what());
    }
    EXPECT_TRUE(ui.Shown().empty());
    const std::string joined = ReadHostFile(disk.Host() + "/x.bin");
    EXPECT_EQ(whole.substr(0, joined.size()), joined);
    // Counts where piece k ends in the joined file: 393216, 786432 and 1179648 bytes. A piece may
    // be gone only if the joined file reaches at least that far.
    std::size_t copied = 0;
    for (unsigned k = 1; k <= 3; ++k) {
        copied += pieces[k - 1].size();
        if (!HostExists(Set("x.00" + std::to_string(k)))) {
            EXPECT_GE(joined.size(), copied) << "piece " << k << " deleted before it was copied";
        }
    }
    // Pieces are deleted during the join, so the first is gone by the time the disk fills. Piece 2
    // is left open, because the loop above covers it either way.
    EXPECT_FALSE(HostExists(Set("x.001")));
    EXPECT_TRUE(HostExists(Set("x.003")));
    EXPECT_TRUE(HostExists(Set("x.nf")));
}

TEST_F(JoinTest, ProgressTotalPastTheIntegerRangeDoesNotWrap) {
    // Twice this size is 2148532224, just past the largest 32-bit signed integer, 2147483647. A
    // wrapped total would be negative and give a step of 10000 instead of 2.
    const long long size = (1LL << 30) + CopyBlock;
    MakeSparseFile(Set("x.001"), size);
    FakeUi ui;
    EXPECT_EQ(JoinOutcome::Done, RunJoin(ui, Request("bin", false), {Success}));
    EXPECT_EQ(size, HostFileSize(Out("x.bin")));
    // Twice the piece is 4098 whole blocks.
    EXPECT_EQ((std::vector<int>{2}), ui.Steps());
    EXPECT_EQ(2049, ui.StepIts());
}
