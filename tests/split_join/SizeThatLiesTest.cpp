/*
 * Runs a split and a join on system files whose reported size differs from what reading them
 * gives. The fixture picks one such file for each parameter, links it into a temporary folder, and
 * holds in Given() the bytes that count: those up to the reported size. Each test builds the
 * expected folder from Given() and compares it with what SplitFile or JoinPieces left, while
 * FakeUi checks the boxes shown.
 */
#include "split_join/Join.h"
#include "split_join/PieceSet.h"
#include "split_join/Split.h"
#include "tests/split_join/FakeUi.h"
#include "tests/split_join/HostFiles.h"
#include "tests/support/files/PseudoFiles.h"
#include "tests/support/files/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Content = std::map<std::string, std::string>;

// Files whose size says one thing and whose reading gives another, as a source or a piece.
enum class Lie { GivesLessThanItReports, ReportsNothingAndGivesWithoutEnd };

class SizeThatLies : public testing::TestWithParam<Lie> {
protected:
    // The endless file reports 0 bytes, so what it gives up to its size is the empty string. The
    // short file depends on the machine; a skip here also keeps the test body from running.
    void SetUp() override {
        if (GetParam() == Lie::ReportsNothingAndGivesWithoutEnd) {
            file_ = {EndlessPseudoFile, ""};
            return;
        }
        std::optional<ShortPseudoFile> found = FindShortPseudoFile();
        if (!found) {
            GTEST_SKIP() << "no file here reports more than it gives";
        }
        file_ = *found;
    }

    // A link named name in the test's folder to the pseudo-file.
    void LinkAs(const std::string& name) {
        // A symbolic link lets the pseudo-file appear under the name a source or a piece needs,
        // while its size and bytes still come from the system.
        ASSERT_EQ(symlink(file_.hostPath.c_str(), temp.Host(name).c_str()), 0);
    }

    // What the file gives up to the size it reports.
    const std::string& Given() const { return file_.bytes; }

    TempFolder temp;

private:
    ShortPseudoFile file_;
};

TEST_P(SizeThatLies, SplitEndsWhereTheSourceEnds) {
    LinkAs("x.bin");
    // Piece sizes that end the source inside a piece, at a piece's end, and in the first piece.
    for (std::int64_t pieceSize :
         {std::int64_t{10}, static_cast<std::int64_t>(Given().size()), std::int64_t{1024}}) {
        // Given() is empty for the endless file, which makes the middle piece size 0.
        if (pieceSize == 0) {
            continue;
        }
        SCOPED_TRACE(pieceSize);
        mkdir(temp.Host("out").c_str(), 0755);
        Content expected;
        // With 25 bytes and a piece size of 10 this expects x.001 and x.002 of 10 bytes and x.003
        // of 5. With no bytes it expects no piece at all.
        for (std::size_t at = 0, k = 1; at < Given().size(); at += pieceSize, ++k) {
            expected["x" + PieceSuffix(static_cast<std::int64_t>(k))] =
                Given().substr(at, static_cast<std::size_t>(pieceSize));
        }
        FakeUi ui;
        if (Given().empty()) {
            ui.Expect({WarningBox("不能切割零字节文件！")});
        } else {
            expected["x.nf"] = ".bin\r\n";
            ui.Expect({InformationBox("文件切割完毕")});
        }
        SplitFile(ui, {temp.Win("x.bin"), temp.Win("out"), pieceSize});
        EXPECT_EQ(expected, FolderContent(temp.Host("out")));
        // The next piece size must start from an empty folder, or it would find these pieces and
        // ask about overwriting them.
        std::filesystem::remove_all(temp.Host("out"));
    }
}

TEST_P(SizeThatLies, JoinEndsWhereThePieceEnds) {
    mkdir(temp.Host("out").c_str(), 0755);
    // The pseudo-file is the middle piece, so the tail shows that the join goes on to the next
    // piece at the right place.
    WriteHostFile(temp.Host("x.001"), "head ");
    LinkAs("x.002");
    WriteHostFile(temp.Host("x.003"), " tail");
    FakeUi ui;
    ui.Expect({InformationBox("文件合并成功")});
    EXPECT_EQ(JoinOutcome::Done,
              JoinPieces(ui, {temp.Win("x.001"), ".txt", temp.Win("out"), false}));
    EXPECT_EQ((Content{{"x.txt", "head " + Given() + " tail"}}), FolderContent(temp.Host("out")));
}

// The generator turns each parameter into a readable test name; the empty first argument leaves
// out the prefix.
INSTANTIATE_TEST_SUITE_P(, SizeThatLies,
                         testing::Values(Lie::GivesLessThanItReports,
                                         Lie::ReportsNothingAndGivesWithoutEnd),
                         [](const testing::TestParamInfo<Lie>& info) {
                             return info.param == Lie::GivesLessThanItReports
                                        ? "GivesLessThanItReports"
                                        : "ReportsNothingAndGivesWithoutEnd";
                         });

} // namespace
