/*
 * Runs SplitFile on real files and checks the boxes it shows, the bar, and every file left in the
 * target folder. A Workspace gives each run a temporary folder with an empty target folder out;
 * the tests put the source and any old files there, script the answers in a FakeUi, split, and
 * compare FolderContent with an expected map. Because the whole folder is compared, a file too
 * many fails as surely as a missing one. Tests that map drives use the SplitTest fixture, which
 * resets the mappings afterwards.
 */
#include "split_join/Split.h"

#include "platform/rtl/Drives.h"
#include "platform/rtl/Exceptions.h"
#include "split_join/CopyBlock.h"
#include "tests/split_join/FakeUi.h"
#include "tests/split_join/HostFiles.h"
#include "tests/support/files/TempFolder.h"

#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Content = std::map<std::string, std::string>;

// The question names the bare file, such as x.001, without its folder. FakeUi compares the whole
// text, so the punctuation counts too.
ScriptedBox Overwrite(const std::string& name, Answer answer) {
    return YesNoBox("文件\"" + name + "\"已存在,覆盖吗?", BoxKind::Warning, answer);
}
ScriptedBox ReadOnlyPiece(const std::string& name) {
    return WarningBox("\"" + name + "\"为只读,不能被覆盖!操作中止");
}
const ScriptedBox Completed = InformationBox("文件切割完毕");
const ScriptedBox SameAsSource = WarningBox("目标文件不能与源文件名称相同!");

// A folder holding the source x.bin and the target folder out.
class Workspace {
public:
    Workspace() { mkdir(temp.Host("out").c_str(), 0755); }

    // With no name this is the target folder itself, without a slash at its end.
    std::string Out(const std::string& name = "") const {
        return name.empty() ? temp.Host("out") : temp.Host("out/" + name);
    }
    // Splits x.bin holding source into out up to the completion box; the pieces in order.
    std::vector<std::string> SplitInto(FakeUi& ui, const std::string& source,
                                       std::int64_t pieceSize) {
        WriteHostFile(temp.Host("x.bin"), source);
        ui.Expect({Completed});
        SplitFile(ui, {temp.Win("x.bin"), temp.Win("out"), pieceSize});
        EXPECT_EQ(".bin\r\n", ReadHostFile(Out("x.nf")));
        std::vector<std::string> pieces;
        // FolderContent gives a map sorted by name, and the zero-padded suffixes make that the
        // order of the pieces: x.009 comes before x.010.
        for (const auto& [name, bytes] : FolderContent(Out())) {
            if (name != "x.nf") {
                pieces.push_back(bytes);
            }
        }
        return pieces;
    }

    TempFolder temp;
};

// The Workspace base is built anew for each test. Drive mappings belong to no object of the test,
// so TearDown clears them before the folder they point into is removed.
class SplitTest : public testing::Test, public Workspace {
protected:
    void TearDown() override { ResetDrives(); }
};

} // namespace

TEST(Split, WaysItEnds) {
    // Three pieces of exactly one copy block each, so every piece moves the bar once and a case
    // can stop before, between or after them.
    const std::string source = PatternBytes(3 * CopyBlock);
    const std::string p1 = source.substr(0, CopyBlock), p2 = source.substr(CopyBlock, CopyBlock),
                      p3 = source.substr(2 * CopyBlock);
    struct Case {
        std::string name;
        std::function<void(const std::string& out)> arrange;
        std::vector<ScriptedBox> boxes;
        bool raises;
        int bar;
        Content disk;
    };
    // An expected disk with "old" or "old nf" shows that the split left that file alone. Answering
    // No ends with the cancel box and the bar at 0, but closing the question at piece 3 ends with
    // the completion box and a full bar, and still writes no extension file. A folder in the place
    // of x.001 brings the read-only warning without an overwrite question before it.
    const std::vector<Case> cases = {
        {"No to the question at piece 1",
         [](const std::string& out) { WriteHostFile(out + "/x.001", "old"); },
         {Overwrite("x.001", Answer::No), WarningBox("操作取消")},
         false,
         0,
         {{"x.001", "old"}}},
        {"box closed at piece 3",
         [](const std::string& out) {
             WriteHostFile(out + "/x.003", "old");
             WriteHostFile(out + "/x.nf", "old nf");
         },
         {Overwrite("x.003", Answer::Closed), Completed},
         false,
         10000,
         {{"x.001", p1}, {"x.002", p2}, {"x.003", "old"}, {"x.nf", "old nf"}}},
        {"creation of piece 1 fails",
         [](const std::string& out) { mkdir((out + "/x.001").c_str(), 0755); },
         {ReadOnlyPiece("x.001")},
         false,
         0,
         {{"x.001", "<folder>"}}},
        {"creation of a later piece fails",
         [](const std::string& out) {
             // The user agrees to overwrite, and only then does creating the piece fail. x.001
             // stays on disk, the old extension file is kept, and the bar is full although the
             // split stopped early.
             WriteHostFile(out + "/x.002", "old");
             MakeReadOnly(out + "/x.002");
             WriteHostFile(out + "/x.nf", "old nf");
         },
         {Overwrite("x.002", Answer::Yes), ReadOnlyPiece("x.002")},
         false,
         10000,
         {{"x.001", p1}, {"x.002", "old"}, {"x.nf", "old nf"}}},
        {"the extension file cannot be written",
         [](const std::string& out) {
             // The pieces are complete by the time this file fails, so all three stay. The bar
             // shows 7500: three blocks give a step of 10000 / (3 + 1) = 2500, taken once for each
             // piece, and the final move to 10000 never comes.
             WriteHostFile(out + "/x.nf", "old nf");
             MakeReadOnly(out + "/x.nf");
         },
         {},
         true,
         7500,
         {{"x.001", p1}, {"x.002", p2}, {"x.003", p3}, {"x.nf", "old nf"}}},
        {"the source's end",
         [](const std::string&) {},
         {Completed},
         false,
         10000,
         {{"x.001", p1}, {"x.002", p2}, {"x.003", p3}, {"x.nf", ".bin\r\n"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own folder, so old files and read-only marks do not reach the next
        // one.
        Workspace ws;
        TempFolder& temp = ws.temp;
        WriteHostFile(temp.Host("x.bin"), source);
        c.arrange(ws.Out());
        FakeUi ui;
        ui.Expect(c.boxes);
        const SplitRequest request{temp.Win("x.bin"), temp.Win("out"), CopyBlock};
        if (c.raises) {
            // A try block rather than EXPECT_THROW, because the message is checked as well as the
            // type.
            try {
                SplitFile(ui, request);
                ADD_FAILURE() << "no error";
            } catch (const EInOutError& e) {
                EXPECT_STREQ("File access denied", e.what());
            }
        } else {
            SplitFile(ui, request);
        }
        EXPECT_EQ(c.bar, ui.Position());
        EXPECT_EQ(c.disk, FolderContent(ws.Out()));
        EXPECT_EQ(source, ReadHostFile(temp.Host("x.bin")));
    }
}

// The step is set anew for each piece and equals 10000 / (whole blocks in the source + 1), rounded
// down. The number of StepIt calls follows the piece size, not the bytes the piece really gets.
TEST(Split, ProgressStepsOncePerFullBlockPassOfAPiece) {
    struct Case {
        std::int64_t size;
        std::int64_t pieceSize;
        std::vector<int> steps;
        int stepIts;
        std::vector<std::size_t> pieceSizes;
    };
    // The first source has 5 blocks: 10000 / 6 = 1666, and three pieces of 2 blocks make 6 calls
    // although the last piece holds a single block. In the second no piece size reaches a block,
    // so StepIt is never called and the bar still ends full. In the third, 2 whole blocks give
    // 10000 / 3 = 3333, and the piece of one byte counts 2 calls like the full one.
    const std::vector<Case> cases = {
        {5 * CopyBlock, 1048576, {1666, 1666, 1666}, 6, {1048576, 1048576, 524288}},
        {3000, 1000, {10000, 10000, 10000}, 0, {1000, 1000, 1000}},
        {1048577, 1048576, {3333, 3333}, 4, {1048576, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        Workspace ws;
        FakeUi ui;
        std::vector<std::string> pieces = ws.SplitInto(ui, PatternBytes(c.size), c.pieceSize);
        EXPECT_EQ(c.steps, ui.Steps());
        EXPECT_EQ(c.stepIts, ui.StepIts());
        EXPECT_EQ(10000, ui.Position());
        std::vector<std::size_t> sizes;
        for (const std::string& piece : pieces) {
            sizes.push_back(piece.size());
        }
        EXPECT_EQ(c.pieceSizes, sizes);
    }
}

TEST(Split, PiecesAreConsecutiveRunsOfTheSource) {
    // A piece size that is no multiple of the copy block, so each full piece ends with a partial
    // block.
    const std::int64_t odd = CopyBlock + 1000;
    struct Case {
        std::int64_t size;
        std::int64_t pieceSize;
    };
    const std::vector<Case> cases = {
        {1, 1},
        {1, 1000},
        {10, 1},
        {3000, 1000},
        {1400, 700},
        {1401, 700},
        {999, 1000},
        {2 * CopyBlock, CopyBlock},
        {4 * CopyBlock, 2 * CopyBlock},
        {3 * odd + 17, odd},
        {2 * odd, odd},
        {3 * CopyBlock + 5, 3 * CopyBlock + 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " bytes in pieces of " << c.pieceSize);
        Workspace ws;
        FakeUi ui;
        const std::string source = PatternBytes(c.size, 7);
        std::vector<std::string> pieces = ws.SplitInto(ui, source, c.pieceSize);
        // The count is the quotient rounded up: 1400 bytes in pieces of 700 give 2099 / 700 = 2,
        // and 1401 give 2100 / 700 = 3. A last piece without bytes would therefore fail here.
        ASSERT_EQ(static_cast<std::size_t>((c.size + c.pieceSize - 1) / c.pieceSize),
                  pieces.size());
        std::string joined;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            if (i + 1 < pieces.size()) {
                EXPECT_EQ(static_cast<std::size_t>(c.pieceSize), pieces[i].size()) << i;
            }
            joined += pieces[i];
        }
        EXPECT_EQ(source, joined);
    }
}

TEST_F(SplitTest, PlacesTheSetInATargetFolderOnAnotherDrive) {
    mkdir(temp.Host("data").c_str(), 0755);
    mkdir(temp.Host("d").c_str(), 0755);
    MapDrive('D', temp.Host("d"));
    const std::string source = PatternBytes(2500);
    WriteHostFile(temp.Host("data/movie.avi"), source);
    for (const std::string folder : {"D:\\out\\new", "D:\\out\\new\\"}) {
        FakeUi ui;
        // The first run makes the folder; the second finds the pieces of the first.
        std::vector<ScriptedBox> boxes;
        // Both spellings must name the same folder. The run with the trailing backslash comes
        // second, so it asks about each of the three pieces, but not about movie.nf, which is
        // replaced without a question.
        if (folder.back() == '\\') {
            boxes = {Overwrite("movie.001", Answer::Yes), Overwrite("movie.002", Answer::Yes),
                     Overwrite("movie.003", Answer::Yes)};
        }
        boxes.push_back(Completed);
        ui.Expect(boxes);
        SplitFile(ui, {temp.Win("data\\movie.avi"), folder, 1000});
        EXPECT_EQ((Content{{"movie.001", source.substr(0, 1000)},
                           {"movie.002", source.substr(1000, 1000)},
                           {"movie.003", source.substr(2000)},
                           {"movie.nf", ".avi\r\n"}}),
                  FolderContent(temp.Host("d/out/new")));
    }
}

TEST_F(SplitTest, RefusesAnOutputThatIsTheSource) {
    // Drive D: is a second name for the temporary folder, so the source and an output can be one
    // file under different paths.
    MapDrive('D', temp.Host());
    const std::string source = PatternBytes(2500);
    struct Case {
        std::string name; // of the source in the temporary folder
        std::string sourceText;
        std::string folder;
    };
    // 2500 bytes in pieces of 1000 make x.001 to x.003 and x.nf, and each source here bears one of
    // those names. The clash is hidden behind a relative path, another drive letter, or a folder
    // text that climbs back with "..".
    const std::vector<Case> cases = {
        {"x.nf", temp.Win("x.nf"), temp.Win()}, {"x.002", temp.Win("x.002"), temp.Win()},
        {"x.003", "x.003", temp.Win() + "\\"},  {"x.nf", "D:\\x.nf", temp.Win()},
        {"x.002", temp.Win("x.002"), "D:\\"},   {"x.003", temp.Win("x.003"), "D:\\out\\..\\"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sourceText + " into " + c.folder);
        ChangeFolder(temp.Win());
        WriteHostFile(temp.Host(c.name), source);
        FakeUi ui;
        ui.Expect({SameAsSource});
        SplitFile(ui, {c.sourceText, c.folder, 1000});
        // No x.001 appears even where the clash is with x.003 or x.nf, so the whole set is checked
        // before the first piece is written.
        EXPECT_EQ((Content{{c.name, source}, {"out", "<folder>"}}), FolderContent(temp.Host()));
        EXPECT_TRUE(ui.Steps().empty());
        // The next case expects its own source to be the only file beside the folder out.
        std::remove(temp.Host(c.name).c_str());
    }
}

// Three bytes fit in one piece, so the set is x.001 and x.nf, and a source called x.002 clashes
// with neither. Its suffix is treated as an ordinary extension and goes into x.nf.
TEST_F(SplitTest, SourceWithAPieceSuffixBeyondTheSetSplitsNormally) {
    WriteHostFile(temp.Host("x.002"), "abc");
    FakeUi ui;
    ui.Expect({Completed});
    SplitFile(ui, {temp.Win("x.002"), temp.Win(), 1000});
    EXPECT_EQ(
        (Content{{"x.001", "abc"}, {"x.002", "abc"}, {"x.nf", ".002\r\n"}, {"out", "<folder>"}}),
        FolderContent(temp.Host()));
}

TEST_F(SplitTest, RefusesASourceFoundEmpty) {
    // The current folder is where an extension file named after no piece would land.
    ChangeFolder(temp.Win());
    for (const std::string name : {"x.bin", "x.nf"}) {
        SCOPED_TRACE(name);
        WriteHostFile(temp.Host(name), "");
        FakeUi ui;
        ui.Expect({WarningBox("不能切割零字节文件！")});
        // x.nf is split into its own folder, where its name would clash with the extension file.
        // The expected box is still the one for an empty source, so that check comes first.
        SplitFile(ui, {temp.Win(name), name == "x.nf" ? temp.Win() : temp.Win("out"), 1000});
        EXPECT_EQ((Content{{name, ""}, {"out", "<folder>"}}), FolderContent(temp.Host()));
        EXPECT_TRUE(FolderContent(Out()).empty());
        std::remove(temp.Host(name).c_str());
    }
}

TEST_F(SplitTest, MissingSourceRaises) {
    FakeUi ui;
    EXPECT_THROW(SplitFile(ui, {temp.Win("none.bin"), temp.Win("out"), 1000}), EInOutError);
    EXPECT_TRUE(FolderContent(Out()).empty());
}

TEST_F(SplitTest, FullDiskEndsWithTheErrorAndNoExtensionFile) {
    // Room for 3 blocks and a source of 6 in pieces of 2: x.001 fits whole, and the space runs out
    // during x.002.
    SmallTmpfs disk(3 * CopyBlock);
    if (!disk.Ok()) {
        GTEST_SKIP() << "no tmpfs can be mounted here";
    }
    const std::string source = PatternBytes(6 * CopyBlock);
    WriteHostFile(temp.Host("x.bin"), source);
    FakeUi ui;
    try {
        SplitFile(ui, {temp.Win("x.bin"), HostToWindows(disk.Host()), 2 * CopyBlock});
        ADD_FAILURE() << "no error";
    } catch (const EInOutError& e) {
        // 112 is the Windows error code for a full disk.
        EXPECT_STREQ("I/O error 112", e.what());
    }
    EXPECT_TRUE(ui.Shown().empty());
    Content written = FolderContent(disk.Host());
    EXPECT_EQ(0u, written.count("x.nf"));
    EXPECT_EQ(source.substr(0, 2 * CopyBlock), written["x.001"]);
    // How much of x.002 was written is left open; whatever is there must match the source from the
    // start of the second piece.
    EXPECT_EQ(source.substr(2 * CopyBlock, written["x.002"].size()), written["x.002"]);
}

TEST_F(SplitTest, SourceOf2GiBAndMoreIsSplitInFull) {
    // The size is 2147483649 bytes, more than a signed 32-bit number holds. The pieces are
    // 1610612736 and 536870913 bytes, and the marker text at the very end of the source must come
    // out at the end of the second.
    const long long size = (2LL << 30) + 1;
    const long long pieceSize = 3LL << 29;
    MakeSparseFile(temp.Host("x.bin"), size);
    const std::string tail = "the end";
    WriteHostBytesAt(temp.Host("x.bin"), size - static_cast<long long>(tail.size()), tail);
    const std::string out = Out();
    FakeUi ui;
    ui.Expect({Completed});
    SplitFile(ui, {temp.Win("x.bin"), HostToWindows(out), pieceSize});
    EXPECT_EQ(pieceSize, HostFileSize(out + "/x.001"));
    EXPECT_EQ(size - pieceSize, HostFileSize(out + "/x.002"));
    EXPECT_EQ(tail, ReadHostTail(out + "/x.002", static_cast<long long>(tail.size())));
    EXPECT_FALSE(HostExists(out + "/x.003"));
    EXPECT_EQ(".bin\r\n", ReadHostFile(out + "/x.nf"));
    // 4096 whole blocks of the source give a step of 2; 3072 full-block passes a piece.
    EXPECT_EQ((std::vector<int>{2, 2}), ui.Steps());
    // The second piece holds only 1024 whole blocks, yet it counts as many calls as the first.
    EXPECT_EQ(2 * 3072, ui.StepIts());
}

// Two names in the set may lead to one file through hard or symbolic links, and writing both would
// destroy the first. Links that join existing files are refused before any question. A link to a
// piece not yet written leads nowhere at the start, so it is caught when its turn comes: the
// pieces written before it stay, and the link then reads as the piece it points to.
TEST_F(SplitTest, NeverWritesOneFileUnderTwoNames) {
    const std::string source = PatternBytes(3000, 5);
    const std::string p1 = source.substr(0, 1000), p2 = source.substr(1000, 1000),
                      p3 = source.substr(2000);
    // A relative target is resolved from the folder of the link, so "x.001" means the piece beside
    // it.
    auto link = [](const std::string& target, const std::string& name) {
        ASSERT_EQ(symlink(target.c_str(), name.c_str()), 0);
    };
    struct Case {
        std::string name;
        std::function<void(const std::string& out)> arrange;
        std::vector<ScriptedBox> boxes;
        Content disk;
    };
    const std::vector<Case> cases = {
        {"old pieces hard-linked",
         [](const std::string& out) {
             WriteHostFile(out + "/x.001", "old");
             // The leading :: is needed because the local lambda link hides the system call of
             // that name.
             ASSERT_EQ(::link((out + "/x.001").c_str(), (out + "/x.002").c_str()), 0);
         },
         {SameAsSource},
         {{"x.001", "old"}, {"x.002", "old"}}},
        {"old extension file linked to a piece",
         [&](const std::string& out) {
             WriteHostFile(out + "/x.001", "old");
             link("x.001", out + "/x.nf");
         },
         {SameAsSource},
         {{"x.001", "old"}, {"x.nf", "old"}}},
        {"a piece linked to one this split writes before it",
         [&](const std::string& out) { link("x.001", out + "/x.002"); },
         {Overwrite("x.002", Answer::Yes), SameAsSource},
         {{"x.001", p1}, {"x.002", p1}}},
        {"the extension file linked to a piece this split writes",
         [&](const std::string& out) { link("x.003", out + "/x.nf"); },
         {SameAsSource},
         {{"x.001", p1}, {"x.002", p2}, {"x.003", p3}, {"x.nf", p3}}},
        {"a link out of the set is written through",
         [&](const std::string& out) {
             // This file lies beside out, not in it. Nothing else in the set leads there, so the
             // second piece goes through the link, and FolderContent shows its bytes under x.002.
             WriteHostFile(out + "/../elsewhere", "old");
             link("../elsewhere", out + "/x.002");
         },
         {Overwrite("x.002", Answer::Yes), Completed},
         {{"x.001", p1}, {"x.002", p2}, {"x.003", p3}, {"x.nf", ".bin\r\n"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Workspace ws;
        WriteHostFile(ws.temp.Host("x.bin"), source);
        c.arrange(ws.Out());
        FakeUi ui;
        ui.Expect(c.boxes);
        SplitFile(ui, {ws.temp.Win("x.bin"), ws.temp.Win("out"), 1000});
        EXPECT_EQ(c.disk, FolderContent(ws.Out()));
        EXPECT_EQ(source, ReadHostFile(ws.temp.Host("x.bin")));
    }
}
