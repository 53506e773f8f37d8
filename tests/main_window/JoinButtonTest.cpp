/*
 * Checks the join button from the filled fields to the boxes shown, the extension field, the
 * progress bar and the files on disk. Most cases are rows of a table: JoinMessages arranges a
 * piece set, lets the row change it, queues the row's answers, clicks once and compares the
 * outcome. Answers are queued before the click because the boxes wait for them inside it. The
 * tests after the table cover a split followed by a deleting join, an extension in legacy bytes
 * and a piece name with a colon.
 */
#include "WindowFixture.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The lengths differ so that a wrong join shows: the right file has 1600 bytes, a lost second
// piece leaves 1000 and a doubled first one gives 2000.
const std::string Piece1 = PatternBytes(1000, 1);
const std::string Piece2 = PatternBytes(600, 2);

// The join tab with set\x.001 and set\x.002 (and set\x.nf holding ".txt" when asked for)
// chosen through the open button, and the target folder "out" typed.
class JoinButton : public WindowTest {
public:
    using WindowTest::dir;
    using WindowTest::form1;

    void Arrange(bool extensionFile) {
        fs::create_directories(dir.Host("set"));
        WriteHostFile(dir.Host("set/x.001"), Piece1);
        WriteHostFile(dir.Host("set/x.002"), Piece2);
        if (extensionFile) {
            WriteHostFile(dir.Host("set/x.nf"), ".txt\r\n");
        }
        ShowPage(1);
        modal.ChooseFile(dir.Win("set\\x.001"));
        form1->Button4->Click();
        // Typed after the open button has run, so that this folder stands whatever the choice of a
        // piece filled in.
        form1->Edit6->SetText(dir.Win("out"));
    }

    const std::vector<Box>& Boxes() const { return modal.Boxes(); }
    ScriptedModal& Modal() { return modal; }
};

// One click on the join button: what is set up, how the boxes are answered and what must remain.
struct JoinRow {
    std::string name;
    bool extensionFile; // set\x.nf holds ".txt", the saved extension
    // Runs after Arrange and may be null when the plain set is enough. It must not raise a box:
    // the test checks that before queuing answers.
    std::function<void(JoinButton&)> arrange;
    // One answer for each box, in the order the boxes appear.
    std::vector<int> answers;
    std::vector<Box> boxes;
    const char* edit2After;
    const char* joined; // the file made in "out", or null when the join made none
};

// googletest finds this by the argument's type and uses it to print a row in its messages.
void PrintTo(const JoinRow& row, std::ostream* out) {
    *out << row.name;
}

// Adds the row parameter to the fixture, so that the table and the plain tests share one
// arrangement.
class JoinMessages : public JoinButton, public ::testing::WithParamInterface<JoinRow> {};

TEST_P(JoinMessages, ShowsItsBoxesAndLeavesTheExtensionField) {
    const JoinRow& row = GetParam();
    Arrange(row.extensionFile);
    if (row.arrange) {
        row.arrange(*this);
    }
    ASSERT_TRUE(Boxes().empty()) << ::testing::PrintToString(Boxes());
    for (int answer : row.answers) {
        Modal().Answer(answer);
    }
    // A value that is neither result, so both outcomes prove that the click moved the bar.
    // JoinPieces fills the bar on success and does not touch it when it stops, so the 0 of a
    // stopped join is set around that call.
    form1->ProgressBar1->SetPosition(5000);
    form1->Button6->Click();

    EXPECT_EQ(Boxes(), row.boxes);
    EXPECT_EQ(form1->Edit2->Text(), row.edit2After);
    EXPECT_EQ(form1->ProgressBar1->Position(), row.joined ? 10000 : 0);
    // Every file in "out" is the joined one or the earlier target, left as it was.
    std::vector<std::string> made;
    // A join stopped early may not have made the folder, and iterating a missing folder throws.
    if (fs::exists(dir.Host("out"))) {
        for (const auto& entry : fs::directory_iterator(dir.Host("out"))) {
            std::string name = entry.path().filename().string();
            made.push_back(name);
            // The joined file must hold both pieces in order. Any other file must still read
            // "earlier", so a stopped join that had already emptied the target would fail here.
            EXPECT_EQ(ReadHostFile(entry.path().string()),
                      row.joined && name == row.joined ? Piece1 + Piece2 : "earlier")
                << name;
        }
    }
    if (row.joined) {
        // The loop passes on an empty folder, so the presence of the joined file is checked on its
        // own.
        EXPECT_NE(std::find(made.begin(), made.end(), row.joined), made.end()) << row.joined;
    }
    // The pieces survive in every row, also in the one that ticks deletion, because that join is
    // refused before it copies.
    EXPECT_EQ(ReadHostFile(dir.Host("set/x.001")), Piece1);
    EXPECT_EQ(ReadHostFile(dir.Host("set/x.002")), Piece2);
}

void SetEdit2(JoinButton& t, const char* text) {
    t.form1->Edit2->SetText(text);
}

// An earlier x.txt in the target folder, read-only when asked for.
void EarlierTarget(JoinButton& t, const char* edit2, bool readOnly) {
    fs::create_directories(t.dir.Host("out"));
    WriteHostFile(t.dir.Host("out/x.txt"), "earlier");
    if (readOnly) {
        // The flag comes after the content, which could not be written to a read-only file.
        MakeReadOnly(t.dir.Host("out/x.txt"));
    }
    SetEdit2(t, edit2);
}

// Asked when Edit2 differs from the extension saved in the set's extension file.
const Box Question = Confirm("扩展名与切割前扩展名不一致，确定修改吗？");
const Box Success = Information("文件合并成功");

std::vector<JoinRow> Rows() {
    // For a differing extension, No goes on with the saved one, while Yes and closing the box keep
    // the typed one. The comparison takes the dot into account: "txt" against ".txt" brings the
    // question, although both give x.txt. After a stop, Edit2 returns to the saved extension where
    // JoinPieces answers StoppedRestoreExtension and stays as typed where it answers Stopped.
    std::vector<JoinRow> rows{
        {"EmptyFirstPiece",
         true,
         [](JoinButton& t) {
             t.form1->Edit3->Clear();
             // The other fields are set after Edit3, so that the row holds whatever a change of
             // Edit3 does to them.
             SetEdit2(t, ".txt");
             t.form1->Edit6->SetText(t.dir.Win("out"));
         },
         {mrOk},
         {Warning("输入不能为空！")},
         ".txt",
         nullptr},
        {"EmptyExtension",
         true,
         [](JoinButton& t) { SetEdit2(t, ""); },
         {mrOk},
         {Warning("输入不能为空！")},
         "",
         nullptr},
        {"EmptyTargetFolder",
         true,
         [](JoinButton& t) { t.form1->Edit6->Clear(); },
         {mrOk},
         {Warning("输入不能为空！")},
         ".txt",
         nullptr},
        {"SecondPieceChosen",
         true,
         [](JoinButton& t) {
             t.form1->Edit3->SetText(t.dir.Win("set\\x.002"));
             t.form1->Edit6->SetText(t.dir.Win("out"));
         },
         {mrOk},
         {Warning("请选择扩展名为\"001\"的文件")},
         ".txt",
         nullptr},
        {"OtherExtensionNoTakesTheSavedOne",
         true,
         [](JoinButton& t) { SetEdit2(t, "doc"); },
         {mrNo, mrOk},
         {Question, Success},
         ".txt",
         "x.txt"},
        {"OtherExtensionYesKeepsIt",
         true,
         [](JoinButton& t) { SetEdit2(t, "doc"); },
         {mrYes, mrOk},
         {Question, Success},
         "doc",
         "x.doc"},
        {"OtherExtensionClosedKeepsIt",
         true,
         [](JoinButton& t) { SetEdit2(t, "doc"); },
         {mrCancel, mrOk},
         {Question, Success},
         "doc",
         "x.doc"},
        {"ExtensionWithoutItsDotIsAnother",
         true,
         [](JoinButton& t) { SetEdit2(t, "txt"); },
         {mrYes, mrOk},
         {Question, Success},
         "txt",
         "x.txt"},
        {"NoExtensionFileNoQuestion",
         false,
         [](JoinButton& t) { SetEdit2(t, "doc"); },
         {mrOk},
         {Success},
         "doc",
         "x.doc"},
        {"FirstPieceMissing",
         true,
         [](JoinButton& t) {
             t.form1->Edit3->SetText(t.dir.Win("set\\y.001"));
             t.form1->Edit6->SetText(t.dir.Win("out"));
             // There is no y.nf beside the missing piece, so "txt" brings no question even though
             // x.nf exists.
             SetEdit2(t, "txt");
         },
         {mrOk},
         {Warning("源文件不存在！")},
         "txt",
         nullptr},
        {"TargetIsTheFirstPiece",
         false,
         [](JoinButton& t) {
             t.form1->Edit6->SetText(t.dir.Win("set\\"));
             // Makes the target set\x.001. It must be refused before the file is created, since
             // creating it would empty the first piece.
             SetEdit2(t, "001");
         },
         {mrOk},
         {Warning("目标文件不能与源文件名称相同!")},
         "001",
         nullptr},
        {"TargetIsTheFirstPieceInOtherCase",
         false,
         [](JoinButton& t) {
             // The target SET\x.001 differs from the first piece in case alone; the whole paths
             // are compared with case ignored.
             t.form1->Edit6->SetText(t.dir.Win("SET"));
             SetEdit2(t, ".001");
         },
         {mrOk},
         {Warning("目标文件不能与源文件名称相同!")},
         ".001",
         nullptr},
        {"TargetIsTheNextPieceThroughALinkedFolder",
         true,
         [](JoinButton& t) {
             fs::create_directory_symlink(t.dir.Host("set"), t.dir.Host("lnk"));
             t.form1->Edit6->SetText(t.dir.Win("lnk"));
             // With two pieces CountPieces gives 3, and the check runs to 4, so x.003 is refused
             // although no such piece exists yet. The path goes through lnk, so the match rests on
             // both folders being the same one on the host.
             SetEdit2(t, "003");
             t.form1->CheckBox1->SetChecked(true);
         },
         {mrYes, mrOk},
         {Question, Warning("目标文件不能与源文件名称相同!")},
         "003",
         nullptr},
        {"ExistingTargetNo",
         true,
         [](JoinButton& t) { EarlierTarget(t, "txt", false); },
         {mrYes, mrNo, mrOk},
         {Question, Confirm("该文件已存在，覆盖吗？"), Warning("操作取消！")},
         "txt",
         nullptr},
        {"ExistingTargetClosed",
         true,
         [](JoinButton& t) { EarlierTarget(t, "txt", false); },
         {mrYes, mrCancel, mrOk},
         {Question, Confirm("该文件已存在，覆盖吗？"), Warning("操作取消！")},
         "txt",
         nullptr},
        {"ExistingTargetYes",
         true,
         [](JoinButton& t) { EarlierTarget(t, ".txt", false); },
         {mrYes, mrOk},
         {Confirm("该文件已存在，覆盖吗？"), Success},
         ".txt",
         "x.txt"},
        {"ReadOnlyTargetDeclined",
         true,
         [](JoinButton& t) { EarlierTarget(t, "txt", true); },
         {mrYes, mrYes, mrNo, mrOk},
         {Question, Confirm("该文件已存在，覆盖吗？"), Confirm("\"x.txt\"是只读文件，继续吗？"),
          Warning("操作取消!")},
         ".txt",
         nullptr},
        {"ReadOnlyTargetCleared",
         true,
         [](JoinButton& t) { EarlierTarget(t, ".txt", true); },
         {mrYes, mrYes, mrOk},
         {Confirm("该文件已存在，覆盖吗？"), Confirm("\"x.txt\"是只读文件，继续吗？"), Success},
         ".txt",
         "x.txt"},
        {"TargetFolderCannotBeMade",
         true,
         [](JoinButton& t) {
             // A file stands where a folder is needed, so the target folder cannot exist. The
             // trouble is reported when the creation of the joined file fails, which also brings
             // the saved extension back.
             WriteHostFile(t.dir.Host("blocker"), "a file");
             t.form1->Edit6->SetText(t.dir.Win("blocker\\sub"));
             SetEdit2(t, "txt");
         },
         {mrYes, mrOk},
         {Question, Warning("文件写入失败!")},
         ".txt",
         nullptr},
        {"Joined", true, nullptr, {mrOk}, {Success}, ".txt", "x.txt"},
    };
    // Two rows for each character that an extension may not hold, with and without a saved
    // extension.
    for (char c : std::string("\"*/:<>?\\|")) {
        std::string typed = std::string("t") + c + "t";
        // Test names may hold letters and digits but not these characters, so the code stands in
        // the name: "*" gives IllegalCharacter42.
        std::string code = std::to_string(static_cast<int>(c));
        // The question about the differing extension comes first. After Yes the character is
        // refused and the saved ".txt" returns. The lambda holds its own copy of the text, because
        // it runs long after the loop.
        rows.push_back({"IllegalCharacter" + code,
                        true,
                        [typed](JoinButton& t) { SetEdit2(t, typed.c_str()); },
                        {mrYes, mrOk},
                        {Question, Warning("非法的扩展名!")},
                        ".txt",
                        nullptr});
        // With no extension file there is nothing to ask about and nothing to return to, so the
        // field ends up empty.
        rows.push_back({"IllegalCharacter" + code + "NoSavedExtension",
                        false,
                        [typed](JoinButton& t) { SetEdit2(t, typed.c_str()); },
                        {mrOk},
                        {Warning("非法的扩展名!")},
                        "",
                        nullptr});
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(JoinButton, JoinMessages, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<JoinRow>& info) {
                             // Names each test after its row instead of its index; the row names
                             // must therefore be unique.
                             return info.param.name;
                         });

TEST_F(JoinButton, RoundTripWithDeletion) {
    // 2621447 bytes: seven more than a multiple of 524288, so the copying also has to carry a
    // short remainder at the end.
    const std::size_t size = 5 * 524288 + 7;
    WriteHostFile(dir.Host("movie.avi"), PatternBytes(size, 3));
    form1->Edit1->SetText(dir.Win("movie.avi"));
    form1->Edit4->SetText(dir.Win("pieces"));
    Type(form1->Edit5, "1");
    modal.Answer(mrOk);
    form1->Button3->Click();
    ASSERT_EQ(Boxes(), (std::vector<Box>{Information("文件切割完毕")}));

    ShowPage(1);
    modal.ChooseFile(dir.Win("pieces\\movie.001"));
    form1->Button4->Click();
    // The extension has travelled through movie.nf, written by the split above.
    EXPECT_EQ(form1->Edit2->Text(), ".avi");
    form1->Edit6->SetText(dir.Win("joined"));
    form1->CheckBox1->SetChecked(true);
    modal.Answer(mrOk);
    form1->Button6->Click();

    EXPECT_EQ(Boxes().back(), Information("文件合并成功"));
    // The record spans the split and the join. Two boxes mean that the unedited extension raised
    // no question and that no deletion asked for consent.
    EXPECT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(form1->ProgressBar1->Position(), 10000);
    // The source lies outside the pieces folder, so the deleting join leaves it there to compare
    // with.
    EXPECT_EQ(ReadHostFile(dir.Host("joined/movie.avi")), ReadHostFile(dir.Host("movie.avi")));
    // Empty means that movie.nf went as well as the numbered pieces.
    EXPECT_TRUE(fs::is_empty(dir.Host("pieces")));
}

// An extension written in a legacy code page comes back from Edit2 unchanged, so joining
// without an edit asks nothing and names the file with the saved bytes.
TEST_F(JoinButton, ALegacyExtensionUneditedBringsNoQuestion) {
    // Laid out by hand because Arrange would write ".txt" into the extension file.
    fs::create_directories(dir.Host("set"));
    WriteHostFile(dir.Host("set/x.001"), Piece1);
    WriteHostFile(dir.Host("set/x.002"), Piece2);
    WriteHostFile(dir.Host("set/x.nf"), ".\xb5\xe7\r\n");
    ShowPage(1);
    modal.ChooseFile(dir.Win("set\\x.001"));
    form1->Button4->Click();
    EXPECT_EQ(form1->Edit2->Text(), ".\xb5\xe7");
    form1->Edit6->SetText(dir.Win("out"));
    modal.Answer(mrOk);
    form1->Button6->Click();
    EXPECT_EQ(Boxes(), (std::vector<Box>{Information("文件合并成功")}));
    EXPECT_EQ(ReadHostFile(dir.Host("out/x.\xb5\xe7")), Piece1 + Piece2);
    // A single file shows that no second one was made under a converted form of the name.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Host("out")), {}), 1);
}

// The name rules cut a name at ":", so these pieces would be joined as "y.bin" into a new
// folder "x:". A first piece typed with a colon in its name names no file.
TEST_F(JoinButton, AFirstPieceNameHoldingAColonWritesNothing) {
    // Written through host paths, where a colon is an ordinary character, so the files really
    // exist beside the name typed below.
    WriteHostFile(dir.Host("x:y.001"), Piece1);
    WriteHostFile(dir.Host("x:y.002"), Piece2);
    WriteHostFile(dir.Host("x:y.nf"), ".bin\r\n");
    // The whole tree is recorded, so that a stray folder or file anywhere below the test's folder
    // is noticed.
    const std::vector<std::string> before = HostTree(dir.Host());
    ShowPage(1);
    Type(form1->Edit3, dir.Win("x:y.001"));
    EXPECT_EQ(form1->Edit2->Text(), "");
    // Typed because x:y.nf was not read; an empty extension would stop the click at an earlier box
    // than the one tested here.
    Type(form1->Edit2, ".bin");
    modal.Answer(mrOk);
    form1->Button6->Click();
    EXPECT_EQ(Boxes(), (std::vector<Box>{Warning("源文件不存在！")}));
    // JoinPieces tests the first piece before it makes the target folder, so a stop at this point
    // leaves nothing behind.
    EXPECT_EQ(HostTree(dir.Host()), before);
}

} // namespace
