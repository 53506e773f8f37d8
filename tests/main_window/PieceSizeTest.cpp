/*
 * Checks the preview that turns the number in Edit5 and the unit chosen with Button7 into a piece
 * size and a piece count. The product is cut to whole bytes and stored, and Label7 shows the
 * source size divided by it, rounded up. The preview runs again on each change of Edit5, on a unit
 * click and when a source is picked. Text it refuses raises a warning and empties Edit5, which
 * runs it once more; a negative number is warned about but stays in the field.
 */
#include "WindowFixture.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

// The values are the remainders of SizeUnitCounter() divided by 3, so their order must follow the
// button's cycle.
enum Unit { MB = 0, KB = 1, B = 2 };

class PieceSize : public WindowTest {
protected:
    // Clicks the unit button until unit is in force.
    void ChooseUnit(Unit unit) {
        // The counter only grows, so a unit is reached by going forward: from KB to MB takes two
        // clicks by way of B. Each click reruns the preview and can raise a box if the number does
        // not suit a unit on the way.
        while (form1->SizeUnitCounter() % 3 != unit) {
            form1->Button7->Click();
        }
    }
    // A source of size bytes in Edit1 and a first count from text in MB.
    void ShowCount(std::int64_t size, const std::string& text) {
        form1->Edit1->SetText(MakeSource("source.bin", size));
        form1->Edit5->SetText(text);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_NE(form1->Label7->Caption(), "");
    }
    // Pastes text over what Edit5 holds: one change.
    void Paste(const std::string& text) { form1->Edit5->SetText(text); }
};

// The count is the label's text, and is empty for an empty source even though the piece size is
// still stored.
struct WorkedRow {
    std::int64_t sourceSize;
    const char* text;
    Unit unit;
    std::int32_t pieceSize;
    const char* count;
};

void PrintTo(const WorkedRow& row, std::ostream* out) {
    *out << row.sourceSize << " bytes, \"" << row.text << "\" unit " << row.unit;
}

class WorkedResults : public PieceSize, public ::testing::WithParamInterface<WorkedRow> {};

// The number first and the source after it, then the number typed again with the source
// in place: both roads give the same piece size and count.
TEST_P(WorkedResults, StoreThePieceSizeAndShowTheCount) {
    const WorkedRow& row = GetParam();
    std::string source = MakeSource("source.bin", row.sourceSize);
    ChooseUnit(row.unit);
    Type(form1->Edit5, row.text);
    // Without a source nothing is stored, however valid the number is.
    EXPECT_EQ(form1->PieceSize(), 0);
    EXPECT_EQ(form1->Label7->Caption(), "");

    modal.ChooseFile(source);
    form1->Button1->Click();
    EXPECT_EQ(form1->PieceSize(), row.pieceSize);
    EXPECT_EQ(form1->Label7->Caption(), row.count);

    // Empties the count, so the second road cannot pass on what the first one left.
    form1->Edit5->Clear();
    EXPECT_EQ(form1->Label7->Caption(), "");
    Type(form1->Edit5, row.text);
    EXPECT_EQ(form1->PieceSize(), row.pieceSize);
    EXPECT_EQ(form1->Label7->Caption(), row.count);
    EXPECT_EQ(form1->Edit5->Text(), row.text);
    // Typing goes key by key, so this also covers the unfinished numbers: the "0" on the way to
    // "0.5" must not warn.
    EXPECT_TRUE(modal.Boxes().empty());
}

// 10485760 bytes at 3 KB is 3413.3 pieces, so 3414. 0.1 KB is 102.4 bytes, cut to 102, and 5000
// bytes then need 50 pieces. 2047.9999999 MB comes to about 2147483647.9 and is cut to the largest
// 32-bit value. The last row's count does not fit 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Table, WorkedResults,
    ::testing::Values(
        WorkedRow{10485760, "3", MB, 3145728, "4"}, WorkedRow{10485760, "3", KB, 3072, "3414"},
        WorkedRow{10485760, "0.5", MB, 524288, "20"}, WorkedRow{10485760, "5", MB, 5242880, "2"},
        WorkedRow{5000, "1", KB, 1024, "5"}, WorkedRow{5000, "0.1", KB, 102, "50"},
        WorkedRow{5000, "2.9", B, 2, "2500"}, WorkedRow{1048576, "1", MB, 1048576, "1"},
        WorkedRow{1048577, "1", MB, 1048576, "2"}, WorkedRow{1, "1", MB, 1048576, "1"},
        WorkedRow{0, "1", MB, 1048576, ""}, WorkedRow{1048576, "1", KB, 1024, "1024"},
        WorkedRow{2147483647, "1", MB, 1048576, "2048"},
        WorkedRow{2147483647, "1", B, 1, "2147483647"},
        WorkedRow{5000, "2147483647", B, 2147483647, "1"},
        // Just below the piece size's bound, and sources of 2 GiB and more.
        WorkedRow{5000, "2147483647.9", B, 2147483647, "1"},
        WorkedRow{10485760, "2047.9999999", MB, 2147483647, "1"},
        WorkedRow{4294967296, "1", MB, 1048576, "4096"},
        WorkedRow{4294967297, "1", B, 1, "4294967297"}));

TEST_F(PieceSize, NegativeNumberWarnsAndKeepsTheLastCount) {
    ShowCount(10485760, "3");
    // One answer each for the paste, the typed "0" and the unit click, as all three run the
    // preview on a negative number.
    modal.Answer(mrOk);
    modal.Answer(mrOk);
    modal.Answer(mrOk);
    Paste("-3");
    Type(form1->Edit5, "0");
    form1->Button7->Click();

    EXPECT_EQ(modal.Boxes(), std::vector<Box>(3, Warning("容量无效")));
    EXPECT_EQ(form1->Edit5->Text(), "-30");
    // The unit changes in spite of the warning; only the count and the piece size stay behind.
    EXPECT_EQ(form1->Label6->Caption(), "KB");
    EXPECT_EQ(form1->Label7->Caption(), "4");
    EXPECT_EQ(form1->PieceSize(), 3145728);
}

TEST_F(PieceSize, WithoutASourceFileOnlyTheWarningsAct) {
    ShowCount(10485760, "3");
    // With no file there the preview leaves both results as they were, so "5" and the new unit
    // have no effect.
    form1->Edit1->SetText(dir.Win("missing.bin"));
    Paste("5");
    form1->Button7->Click();
    EXPECT_EQ(form1->Label7->Caption(), "4");
    EXPECT_EQ(form1->PieceSize(), 3145728);
    EXPECT_TRUE(modal.Boxes().empty());

    modal.Answer(mrOk);
    Paste("-5");
    EXPECT_EQ(form1->Edit5->Text(), "-5");
    EXPECT_EQ(form1->Label7->Caption(), "4");
    modal.Answer(mrOk);
    Paste("abc");
    EXPECT_EQ(form1->Edit5->Text(), "");
    // Unlike "-5", refused text is cleared, and the empty field takes the old count with it even
    // without a source.
    EXPECT_EQ(form1->Label7->Caption(), "");
    EXPECT_EQ(form1->PieceSize(), 3145728);
    EXPECT_EQ(modal.Boxes(), std::vector<Box>(2, Warning("容量无效")));
}

// Zero keeps the text and shows no count, but neither warns nor touches the stored piece size;
// Refused warns and clears the field.
enum class Outcome { Count, Zero, Refused };

struct TextCase {
    const char* text;
    char separator;
    Outcome outcome;
    const char* count;
};

// Each text is pasted over "3" (MB) on a 10 MiB source, whose count is 4.
TEST_F(PieceSize, TextsThatAreNoNumberOrZero) {
    // The same "1,5" is refused or counted depending on the separator. Counted as MB, 1.5 gives
    // 6.7 pieces, so 7; "1e" reads as 1 and gives 10; "+125e-2" is 1.25 and gives exactly 8.
    // Spaces around a number pass, but a tab or a space inside it does not.
    const TextCase cases[] = {
        {"-", '.', Outcome::Refused, ""},       {" ", '.', Outcome::Refused, ""},
        {"abc", '.', Outcome::Refused, ""},     {"1,5", '.', Outcome::Refused, ""},
        {"1.5", ',', Outcome::Refused, ""},     {"1 000", '.', Outcome::Refused, ""},
        {"\t1", '.', Outcome::Refused, ""},     {"2MB", '.', Outcome::Refused, ""},
        {"1e99999", '.', Outcome::Refused, ""}, {"0", '.', Outcome::Zero, ""},
        {"0.0", '.', Outcome::Zero, ""},        {"-0", '.', Outcome::Zero, ""},
        {".", '.', Outcome::Zero, ""},          {",", ',', Outcome::Zero, ""},
        {" 2 ", '.', Outcome::Count, "5"},      {"1,5", ',', Outcome::Count, "7"},
        {"1e", '.', Outcome::Count, "10"},      {"+125e-2", '.', Outcome::Count, "8"},
    };
    ShowCount(10485760, "3");
    for (const TextCase& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\" separator " + c.separator);
        // Puts the count back to 4 and the piece size to 3145728, so no case depends on the one
        // before.
        Paste("3");
        ASSERT_EQ(form1->Label7->Caption(), "4");
        // The list of boxes grows through the whole test, so each case looks only at the increase.
        std::size_t boxesBefore = modal.Boxes().size();
        UseDecimalSeparator separator(c.separator);
        if (c.outcome == Outcome::Refused) {
            modal.Answer(mrOk);
        }
        Paste(c.text);

        EXPECT_EQ(form1->Label7->Caption(), c.count);
        EXPECT_EQ(modal.Boxes().size(), boxesBefore + (c.outcome == Outcome::Refused ? 1 : 0));
        EXPECT_EQ(form1->Edit5->Text(), c.outcome == Outcome::Refused ? "" : c.text);
        if (c.outcome != Outcome::Count) {
            EXPECT_EQ(form1->PieceSize(), 3145728);
        }
    }
    EXPECT_EQ(modal.Boxes(), std::vector<Box>(9, Warning("容量无效")));
}

// Neither a sign nor a blank can start a number typed into the empty field.
TEST_F(PieceSize, SignOrBlankTypedIntoTheEmptyFieldIsRefused) {
    form1->Edit1->SetText(MakeSource("source.bin", 10485760));
    // The first key is refused and cleared, and the "5" then starts a fresh number: 5 MB, 2
    // pieces. Pasted in one change, "-5" would have stayed.
    for (const char* typed : {"-5", " 5"}) {
        form1->Edit5->Clear();
        modal.Answer(mrOk);
        Type(form1->Edit5, typed);
        EXPECT_EQ(form1->Edit5->Text(), "5") << typed;
        EXPECT_EQ(form1->Label7->Caption(), "2") << typed;
    }
    EXPECT_EQ(modal.Boxes(), std::vector<Box>(2, Warning("容量无效")));
}

// The failed run's warning comes first; clearing Edit5 then runs the preview once more,
// which empties the count.
TEST_F(PieceSize, HalfAByteStoresZeroAndIsRefused) {
    form1->Edit1->SetText(MakeSource("source.bin", 5000));
    ChooseUnit(B);
    Type(form1->Edit5, "3");
    ASSERT_EQ(form1->Label7->Caption(), "1667");
    std::string countAtBox;
    std::string textAtBox;
    // Runs while the box is up, the only moment to see the fields between the failed run and the
    // clearing of Edit5.
    modal.OnBox([&](const Box&) {
        countAtBox = form1->Label7->Caption();
        textAtBox = form1->Edit5->Text();
    });
    modal.Answer(mrOk);
    Paste("0.5");

    EXPECT_EQ(modal.Boxes(), std::vector<Box>{Warning("容量无效")});
    EXPECT_EQ(countAtBox, "1667");
    EXPECT_EQ(textAtBox, "0.5");
    EXPECT_EQ(form1->Edit5->Text(), "");
    EXPECT_EQ(form1->Label7->Caption(), "");
    // Half a byte is cut to 0 and stored before the refusal, whereas the other refused texts leave
    // the piece size alone.
    EXPECT_EQ(form1->PieceSize(), 0);
}

TEST_F(PieceSize, ProductOf2GiBOrMoreIsRefused) {
    struct TooLarge {
        const char* text;
        Unit unit;
    };
    // The first three are all 2147483648 bytes, one more than a signed 32-bit piece size can hold.
    const TooLarge cases[] = {
        {"2048", MB}, {"2097152", KB}, {"2147483648", B}, {"4096", MB}, {"1e30", MB},
    };
    ShowCount(10485760, "3");
    for (const TooLarge& c : cases) {
        SCOPED_TRACE(c.text);
        // "1" is valid in every unit, so the clicks in ChooseUnit raise no box that would use up
        // an answer.
        Paste("1");
        ChooseUnit(c.unit);
        ASSERT_NE(form1->Label7->Caption(), "");
        // Differs by unit: 1048576, 1024 or 1.
        std::int32_t stored = form1->PieceSize();
        modal.Answer(mrOk);
        Paste(c.text);
        EXPECT_EQ(form1->Edit5->Text(), "");
        EXPECT_EQ(form1->Label7->Caption(), "");
        EXPECT_EQ(form1->PieceSize(), stored);
    }
    EXPECT_EQ(modal.Boxes(), std::vector<Box>(5, Warning("容量无效")));
}

TEST_F(PieceSize, UnitButtonCyclesAndTheCountFollows) {
    // Four clicks pass the end of the cycle, and the counter goes on to 4 instead of wrapping. An
    // empty Edit5 gives no count and no warning.
    for (const char* unit : {"KB", "B", "MB", "KB"}) {
        form1->Button7->Click();
        EXPECT_EQ(form1->Label6->Caption(), unit);
        EXPECT_EQ(form1->Label7->Caption(), "");
    }
    EXPECT_EQ(form1->SizeUnitCounter(), 4);
    EXPECT_TRUE(modal.Boxes().empty());

    form1->Edit1->SetText(MakeSource("source.bin", 10485760));
    Type(form1->Edit5, "2048");
    // The unit is KB here: 2048 KB is 2097152 bytes, which fits 10485760 exactly 5 times.
    EXPECT_EQ(form1->Label7->Caption(), "5");
    form1->Button7->Click();
    EXPECT_EQ(form1->Label7->Caption(), "5120");
    EXPECT_EQ(form1->PieceSize(), 2048);
    // 2048 MB no longer fits a piece.
    modal.Answer(mrOk);
    form1->Button7->Click();
    EXPECT_EQ(form1->Label6->Caption(), "MB");
    EXPECT_EQ(form1->Edit5->Text(), "");
    EXPECT_EQ(form1->Label7->Caption(), "");
    EXPECT_EQ(modal.Boxes(), std::vector<Box>{Warning("容量无效")});
}

} // namespace
