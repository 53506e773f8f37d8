/*
 * Takes the split tab from filled fields through a click on Button3 to the files on disk, and
 * checks the boxes shown, the progress bar and the pieces written. Runs that differ just in input
 * and outcome are rows of one parameterized test: a row arranges the fields, its answers are
 * queued, the button is clicked and the results are compared. Runs with several clicks or with
 * file contents to compare have tests of their own. Replies have to be queued before the action
 * that raises their box.
 */
#include "WindowFixture.h"
#include "platform/rtl/Drives.h"

#include <filesystem>
#include <functional>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Stands for Esc in a row's answers.
constexpr int kEsc = -1;

// Files in a host folder; 0 when there is no such folder.
int FilesIn(const std::string& hostFolder) {
    // A refused split may leave no "out" folder, and directory_iterator throws on a missing one.
    if (!fs::exists(hostFolder)) {
        return 0;
    }
    int files = 0;
    // The iterator does not descend, so files in subfolders are not counted.
    for (const auto& entry : fs::directory_iterator(hostFolder)) {
        files += entry.is_regular_file() ? 1 : 0;
    }
    return files;
}

// The using lines make these members public, since the lambdas in the rows are not members of the
// fixture and reach it from outside.
class SplitButton : public WindowTest {
public:
    using WindowTest::dir;
    using WindowTest::form1;
    using WindowTest::MakeSource;
    using WindowTest::Type;

    // The split tab as the user fills it: the source, the target folder "out" beside it,
    // the unit cycled unitClicks times, then the piece size typed.
    void Fill(std::int64_t sourceSize, int unitClicks, const std::string& pieceSize) {
        // The source goes in before the target, because a refresh after a new source can overwrite
        // Edit4.
        form1->Edit1->SetText(MakeSource("a.bin", sourceSize));
        form1->Edit4->SetText(dir.Win("out"));
        // No click leaves the unit at MB, one gives KB and two give bytes: 5000 bytes show as
        // "4.88" after one click, and 1000 bytes with piece size "1" make 1000 pieces after two.
        for (int i = 0; i < unitClicks; ++i) {
            form1->Button7->Click();
        }
        // Entered last, so that the piece count in Label7 is worked out with source and unit in
        // place.
        Type(form1->Edit5, pieceSize);
    }

    void Script(const std::vector<int>& answers) {
        for (int answer : answers) {
            // Esc is a key press, not a dialog result, and the two differ at the count question:
            // Esc ends the run, while mrCancel lets it go on to split.
            if (answer == kEsc) {
                modal.PressEsc();
            } else {
                modal.Answer(answer);
            }
        }
    }

    const std::vector<Box>& Boxes() const { return modal.Boxes(); }
};

// One run of the split button. The answers pair up with the boxes in order, so both lists have the
// same length; a null check means that the common expectations are enough.
struct SplitRow {
    const char* name;
    std::function<void(SplitButton&)> arrange;
    std::vector<int> answers;
    std::vector<Box> boxes;
    int filesInOut; // pieces and extension file written into "out"
    std::function<void(SplitButton&)> check;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of the
// object's bytes.
void PrintTo(const SplitRow& row, std::ostream* out) {
    *out << row.name;
}

class SplitValidation : public SplitButton, public ::testing::WithParamInterface<SplitRow> {};

TEST_P(SplitValidation, ShowsItsBoxAndEnds) {
    const SplitRow& row = GetParam();
    row.arrange(*this);
    // A box raised while arranging would shift the pairing of answers and boxes, so the run stops
    // here.
    ASSERT_TRUE(Boxes().empty()) << ::testing::PrintToString(Boxes());
    Script(row.answers);
    // Half full is neither of the two outcomes, so both 0 and 10000 must come from the click.
    form1->ProgressBar1->SetPosition(5000);
    form1->Button3->Click();
    EXPECT_EQ(Boxes(), row.boxes);
    // The extension file counts too: 100 pieces make 101 files and 99 make 100.
    EXPECT_EQ(FilesIn(dir.Host("out")), row.filesInOut);
    EXPECT_EQ(form1->ProgressBar1->Position(), row.filesInOut > 0 ? 10000 : 0);
    // A std::function made from nullptr is empty, and calling it would throw.
    if (row.check) {
        row.check(*this);
    }
}

const Box Done = Information("文件切割完毕");
// The rows fix where this question appears: 99 pieces are split without it, 100 and 999 ask, and
// 1000 are refused outright.
const Box CountQuestion = WarningYesNo("生成文件数目过多，继续吗？");

INSTANTIATE_TEST_SUITE_P(SplitButton, SplitValidation,
                         ::testing::ValuesIn(std::vector<SplitRow>{
                             {"ZeroSizeShownBeforeAnythingElse",
                              [](SplitButton& t) {
                                  // A piece size of "0" has a warning of its own, so this row also
                                  // shows that the empty source is reported first. Edit5 keeps its
                                  // "0" here, whereas the piece size warning clears it.
                                  t.Fill(0, 0, "0");
                                  EXPECT_EQ(t.form1->Label2->Caption(), "0");
                              },
                              {mrOk},
                              {Warning("不能切割零字节文件！")},
                              0,
                              [](SplitButton& t) { EXPECT_EQ(t.form1->Edit5->Text(), "0"); }},
                             {"ZeroSizeStillShownAfterTheSourceWasEmptied",
                              [](SplitButton& t) {
                                  // Clearing Edit1 leaves the "0" in Label2, and that shown size
                                  // is answered before the empty field is.
                                  t.Fill(0, 0, "1");
                                  t.form1->Edit1->Clear();
                                  EXPECT_EQ(t.form1->Label2->Caption(), "0");
                              },
                              {mrOk},
                              {Warning("不能切割零字节文件！")},
                              0,
                              nullptr},
                             {"EmptySource",
                              [](SplitButton& t) { SplitButton::Type(t.form1->Edit5, "1"); },
                              {mrOk},
                              {Warning("输入不能为空")},
                              0,
                              nullptr},
                             {"EmptyTarget",
                              [](SplitButton& t) {
                                  t.Fill(1000, 0, "1");
                                  t.form1->Edit4->Clear();
                              },
                              {mrOk},
                              {Warning("输入不能为空")},
                              0,
                              nullptr},
                             {"EmptyPieceSize",
                              [](SplitButton& t) { t.Fill(1000, 0, ""); },
                              {mrOk},
                              {Warning("输入不能为空")},
                              0,
                              nullptr},
                             {"SourceNameEndingInABackslash",
                              [](SplitButton& t) {
                                  t.Fill(5000, 1, "1");
                                  t.form1->Edit1->SetText(t.dir.Win("a.bin\\"));
                                  // Set again because the new text in Edit1 can have replaced the
                                  // target folder.
                                  t.form1->Edit4->SetText(t.dir.Win("out"));
                              },
                              {mrOk},
                              {Warning("该文件不存在")},
                              0,
                              nullptr},
                             {"SourceEmptiedAfterItsSizeWasShown",
                              [](SplitButton& t) {
                                  // 5000 / 1024 is 4.8828, shown as "4.88".
                                  t.Fill(5000, 1, "1");
                                  ASSERT_EQ(t.form1->Label2->Caption(), "4.88");
                                  // The label still tells of 5000 bytes, so the warning has to
                                  // come from looking at the file at the time of the click.
                                  WriteHostFile(t.dir.Host("a.bin"), "");
                                  // With the test's folder as the current one, an extension file
                                  // written without a folder would land beside a.bin and raise the
                                  // count of 1 checked below.
                                  ChangeFolder(t.dir.Win());
                              },
                              {mrOk},
                              {Warning("不能切割零字节文件！")},
                              0,
                              // No extension file, in the current folder or anywhere else.
                              [](SplitButton& t) { EXPECT_EQ(FilesIn(t.dir.Host()), 1); }},
                             {"MissingSource",
                              [](SplitButton& t) {
                                  // Filled by hand, since Fill would create the source file.
                                  t.form1->Edit1->SetText(t.dir.Win("missing.bin"));
                                  t.form1->Edit4->SetText(t.dir.Win("out"));
                                  SplitButton::Type(t.form1->Edit5, "1");
                              },
                              {mrOk},
                              {Warning("该文件不存在")},
                              0,
                              nullptr},
                             {"PieceSizeZero",
                              [](SplitButton& t) {
                                  t.Fill(1000, 0, "0");
                                  // A count left from earlier, which the cleared field's preview
                                  // must remove.
                                  t.form1->Label7->SetCaption("3");
                              },
                              {mrOk},
                              {Warning("每块容量不能为零！")},
                              0,
                              [](SplitButton& t) {
                                  EXPECT_EQ(t.form1->Edit5->Text(), "");
                                  EXPECT_EQ(t.form1->Label7->Caption(), "");
                              }},
                             {"PieceSizeOfTwoZerosFailsOnTheEmptyCount",
                              [](SplitButton& t) { t.Fill(1000, 0, "00"); },
                              {mrOk},
                              {Box{mtError, "Mizbo", "'' is not a valid integer value.", mbOK}},
                              0,
                              [](SplitButton& t) { EXPECT_EQ(t.form1->Edit5->Text(), "00"); }},
                             {"ThousandPiecesRefused",
                              [](SplitButton& t) { t.Fill(1000, 2, "1"); },
                              {mrOk},
                              {Warning("生成文件最多为999个!")},
                              0,
                              nullptr},
                             {"CountPastTheIntegerRangeRefused",
                              [](SplitButton& t) {
                                  // At one byte a piece there are as many pieces as bytes,
                                  // 4831838208, which is above 2147483647. The row expects the
                                  // usual refusal, not a conversion error.
                                  t.Fill(4831838208LL, 2, "1");
                                  EXPECT_EQ(t.form1->Label7->Caption(), "4831838208");
                              },
                              {mrOk},
                              {Warning("生成文件最多为999个!")},
                              0,
                              nullptr},
                             {"NineHundredNinetyNineAskedEscEnds",
                              [](SplitButton& t) { t.Fill(999, 2, "1"); },
                              {kEsc},
                              {CountQuestion},
                              0,
                              nullptr},
                             {"HundredAskedNoEnds",
                              [](SplitButton& t) { t.Fill(100, 2, "1"); },
                              {mrNo},
                              {CountQuestion},
                              0,
                              nullptr},
                             {"HundredAskedYesSplits",
                              [](SplitButton& t) { t.Fill(100, 2, "1"); },
                              {mrYes, mrOk},
                              {CountQuestion, Done},
                              101,
                              nullptr},
                             {"HundredAskedClosedSplits",
                              [](SplitButton& t) { t.Fill(100, 2, "1"); },
                              {mrCancel, mrOk},
                              {CountQuestion, Done},
                              101,
                              nullptr},
                             {"NinetyNineNotAsked",
                              [](SplitButton& t) { t.Fill(99, 2, "1"); },
                              {mrOk},
                              {Done},
                              100,
                              nullptr},
                         }),
                         [](const ::testing::TestParamInfo<SplitRow>& info) {
                             // This becomes part of the test's name, so row names must be unique
                             // and hold just letters, digits and underscores.
                             return std::string(info.param.name);
                         });

TEST_F(SplitButton, RefusedNegativePieceSizeLeavesThePreviousOne) {
    Fill(3000, 2, "1000");
    // This reply is for the warning that the pasted text raises at once, before the button is
    // clicked.
    modal.Answer(mrOk);
    // Pasted at once: typed, the lone "-" would already be refused and clear the field.
    form1->Edit5->SetText("-5");
    // 3000 bytes in pieces of 1000 make 3; the refused text has not changed the count.
    ASSERT_EQ(form1->Label7->Caption(), "3");
    modal.Answer(mrOk);
    form1->Button3->Click();
    EXPECT_EQ(Boxes(), (std::vector<Box>{Warning("容量无效"), Done}));
    std::string source = ReadHostFile(dir.Host("a.bin"));
    // Piece k starts at byte (k - 1) * 1000, so a.002 holds bytes 1000 to 1999. Full pieces of
    // 1000 show that the earlier size was used.
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(ReadHostFile(dir.Host("out/a.00" + std::to_string(k))),
                  source.substr((k - 1) * 1000, 1000));
    }
    EXPECT_EQ(FilesIn(dir.Host("out")), 4);
}

TEST_F(SplitButton, SplitsThroughTheWindow) {
    // This is 2621440 bytes, two and a half times 1048576, so a piece size of 1 MB gives two full
    // pieces and a last one of 524288 bytes.
    const std::int64_t size = 5 * 524288;
    std::string sourcePath = MakeSource("movie.avi", size);
    modal.ChooseFile(sourcePath);
    form1->Button1->Click();
    EXPECT_EQ(form1->Edit1->Text(), sourcePath);
    // Two folder levels that do not exist yet, with a backslash at the end: the split has to
    // create both. It is set after the source is chosen, which can fill Edit4 itself.
    form1->Edit4->SetText(dir.Win("out\\deep\\"));
    Type(form1->Edit5, "1");
    EXPECT_EQ(form1->Label7->Caption(), "3");
    modal.Answer(mrOk);
    form1->Button3->Click();

    EXPECT_EQ(Boxes(), (std::vector<Box>{Done}));
    EXPECT_EQ(form1->ProgressBar1->Position(), 10000);
    std::string joined;
    for (const char* piece : {"movie.001", "movie.002", "movie.003"}) {
        joined += ReadHostFile(dir.Host(std::string("out/deep/") + piece));
    }
    EXPECT_EQ(joined, ReadHostFile(dir.Host("movie.avi")));
    EXPECT_EQ(ReadHostFile(dir.Host("out/deep/movie.002")).size(), 1048576u);
    EXPECT_EQ(ReadHostFile(dir.Host("out/deep/movie.nf")), ".avi\r\n");
    EXPECT_EQ(FilesIn(dir.Host("out/deep")), 4);
}

TEST_F(SplitButton, OverwriteDeclined) {
    // The source makes pieces of 1000, 1000 and 500 bytes, and one of them exists already.
    // Declining the first ends the run as cancelled with an empty bar; declining the third keeps
    // the two pieces written before it and ends with the normal message.
    struct Case {
        int existing;
        std::vector<Box> lastBoxes;
        int bar;
        std::vector<std::string> written;
    };
    const Case cases[] = {
        {1, {Warning("操作取消")}, 0, {}},
        {3, {Done}, 10000, {"a.001", "a.002"}},
    };
    Fill(2500, 2, "1000");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.existing);
        // Clears what the round before left; the source lies outside "out", so the fields filled
        // once above stay valid.
        fs::remove_all(dir.Host("out"));
        fs::create_directories(dir.Host("out"));
        std::string existing = "a.00" + std::to_string(c.existing);
        WriteHostFile(dir.Host("out/" + existing), "earlier");
        // No goes to the overwrite question and OK to the closing box.
        modal.Answer(mrNo);
        modal.Answer(mrOk);
        // The recorded boxes pile up over the rounds, so just those added from this index on are
        // compared.
        std::size_t before = Boxes().size();
        form1->ProgressBar1->SetPosition(5000);
        form1->Button3->Click();

        std::vector<Box> expected{WarningYesNo("文件\"" + existing + "\"已存在,覆盖吗?")};
        expected.insert(expected.end(), c.lastBoxes.begin(), c.lastBoxes.end());
        EXPECT_EQ(std::vector<Box>(Boxes().begin() + before, Boxes().end()), expected);
        EXPECT_EQ(form1->ProgressBar1->Position(), c.bar);
        EXPECT_EQ(ReadHostFile(dir.Host("out/" + existing)), "earlier");
        // The added 1 is the file that was there before the click.
        EXPECT_EQ(FilesIn(dir.Host("out")), static_cast<int>(c.written.size()) + 1);
        std::string source = ReadHostFile(dir.Host("a.bin"));
        for (std::size_t i = 0; i < c.written.size(); ++i) {
            EXPECT_EQ(ReadHostFile(dir.Host("out/" + c.written[i])), source.substr(i * 1000, 1000));
        }
        // The extension file is absent in both cases, even where the run ends with the normal
        // message.
        EXPECT_FALSE(HostExists(dir.Host("out/a.nf")));
    }
}

// The name rules cut a name at ":", so such a source would be split as "30.tar" into a new
// folder "backup-10:". Typed or chosen, it names no file, and nothing is written.
TEST_F(SplitButton, ASourceNameHoldingAColonWritesNothing) {
    fs::create_directories(dir.Host("c"));
    WriteHostFile(dir.Host("c/backup-10:30.tar"), PatternBytes(3000));
    // Taken before anything runs, so that the comparison at the end also notices new folders.
    const std::vector<std::string> before = HostTree(dir.Host());
    form1->Button7->Click();
    Type(form1->Edit5, "1");
    Type(form1->Edit1, dir.Win("c\\backup-10:30.tar"));
    // Both previews stay empty, since the typed name counts as no file although the host has one.
    EXPECT_EQ(form1->Label2->Caption(), "");
    EXPECT_EQ(form1->Label7->Caption(), "");
    modal.Answer(mrOk);
    form1->Button3->Click();

    // A valid source is put in first, so that the check on Edit1 shows the failed choice leaving
    // the text alone.
    form1->Edit1->SetText(MakeSource("s.bin", 1000));
    modal.ChooseHostFile(dir.Host("c/backup-10:30.tar"));
    modal.Answer(mrOk);
    form1->Button1->Click();
    EXPECT_EQ(form1->Edit1->Text(), dir.Win("s.bin"));

    EXPECT_EQ(Boxes(), (std::vector<Box>{Warning("该文件不存在"), ErrorBox("I/O error 123")}));
    // This file was made after the listing was taken and has to go before the two are compared.
    fs::remove(dir.Host("s.bin"));
    EXPECT_EQ(HostTree(dir.Host()), before);
}

} // namespace
