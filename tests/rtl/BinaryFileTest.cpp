/*
 * Runs BinaryFile on real files in a temporary folder: reading, creating, sizes, sharing an
 * identity, and errors. Files are prepared and inspected through host paths but opened through the
 * Windows-style ones, so the path translation is used as well. SetFileMode is shared state that
 * governs later Open calls, so a test sets it before opening.
 */
#include "platform/rtl/BinaryFile.h"

#include "platform/rtl/Drives.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/WindowsErrors.h"
#include "support/files/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class BinaryFileTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The mode outlives the test, so it is put back for the next one.
        SetFileMode(FileOpenMode::ReadWrite);
        ResetDrives();
    }

    TempFolder t_;
};

TEST_F(BinaryFileTest, ReadsBlocksAndReportsTheEnd) {
    const std::string bytes = PatternBytes(1300000);
    WriteHostFile(t_.Host("src.bin"), bytes);
    SetFileMode(FileOpenMode::ReadOnly);
    BinaryFile file;
    file.Open(t_.Win("src.bin"));
    EXPECT_EQ(file.Size(), 1300000);
    std::string block(524288, '\0');
    std::string got;
    std::vector<std::size_t> counts;
    while (!file.AtEnd()) {
        std::size_t n = file.Read(block.data(), block.size());
        counts.push_back(n);
        got.append(block.data(), n);
    }
    // 1300000 = 2 * 524288 + 251424: the short last count is the rest of the file, not an error.
    EXPECT_EQ(counts, (std::vector<std::size_t>{524288, 524288, 251424}));
    EXPECT_EQ(got, bytes);
    // Reading at the end gives 0 and does not throw.
    EXPECT_EQ(file.Read(block.data(), block.size()), 0u);
    file.Close();
    EXPECT_FALSE(file.IsOpen());
}

TEST_F(BinaryFileTest, CreateReplacesAndWritesThrough) {
    WriteHostFile(t_.Host("out.bin"), std::string(1000, 'x'));
    const std::string bytes = PatternBytes(700000, 2);
    {
        BinaryFile file;
        file.Create(t_.Win("out.bin"));
        // Create empties the existing 1000 bytes at once, before anything is written.
        EXPECT_EQ(file.Size(), 0);
        file.Write(bytes.data(), bytes.size());
        // The position stands behind the last byte written.
        EXPECT_TRUE(file.AtEnd());
        file.Flush();
        EXPECT_EQ(file.Size(), 700000);
        file.Close();
    }
    EXPECT_EQ(ReadHostFile(t_.Host("out.bin")), bytes);
}

TEST_F(BinaryFileTest, SizesPastFourGigabytes) {
    // 5 * 2^30 bytes; cut to 32 bits the size would come out as 1073741824.
    MakeSparseFile(t_.Host("big.bin"), 5368709120LL);
    SetFileMode(FileOpenMode::ReadOnly);
    BinaryFile file;
    file.Open(t_.Win("big.bin"));
    EXPECT_EQ(file.Size(), 5368709120LL);
    EXPECT_FALSE(file.AtEnd());
}

TEST_F(BinaryFileTest, OpenModeDecidesWhatAReadOnlyFileAllows) {
    WriteHostFile(t_.Host("ro.bin"), "data");
    MakeReadOnly(t_.Host("ro.bin"));
    struct Case {
        FileOpenMode mode;
        // Expected error code, with 0 for an open that succeeds.
        int code;
    };
    // ReadWrite fails like WriteOnly, so a read-only file can be opened only after the mode has
    // been set to ReadOnly.
    for (Case c : {Case{FileOpenMode::ReadOnly, 0}, Case{FileOpenMode::WriteOnly, 5},
                   Case{FileOpenMode::ReadWrite, 5}}) {
        SetFileMode(c.mode);
        BinaryFile file;
        int code = 0;
        try {
            file.Open(t_.Win("ro.bin"));
        } catch (const EInOutError& error) {
            code = error.ErrorCode();
        }
        EXPECT_EQ(code, c.code) << static_cast<int>(c.mode);
        // A failed open leaves the object closed.
        EXPECT_EQ(file.IsOpen(), c.code == 0);
    }
    EXPECT_EQ(ReadHostFile(t_.Host("ro.bin")), "data");
}

TEST_F(BinaryFileTest, WritingToAReadOnlyOpenFails) {
    WriteHostFile(t_.Host("src.bin"), "data");
    SetFileMode(FileOpenMode::ReadOnly);
    BinaryFile file;
    file.Open(t_.Win("src.bin"));
    // The open itself succeeds; the error comes at the write, and the content stays as it was.
    EXPECT_THROW(file.Write("x", 1), EInOutError);
    EXPECT_EQ(ReadHostFile(t_.Host("src.bin")), "data");
}

TEST_F(BinaryFileTest, TellsWhetherTwoOpenFilesAreOneHostFile) {
    WriteHostFile(t_.Host("a.bin"), "a");
    WriteHostFile(t_.Host("b.bin"), "b");
    ASSERT_EQ(symlink(t_.Host("a.bin").c_str(), t_.Host("link.bin").c_str()), 0);
    SetFileMode(FileOpenMode::ReadOnly);
    BinaryFile created;
    // Create works although the mode is ReadOnly; the mode matters to Open.
    created.Create(t_.Win("a.bin"));
    BinaryFile throughLink;
    throughLink.Open(t_.Win("link.bin"));
    BinaryFile other;
    other.Open(t_.Win("b.bin"));
    // The names differ, so the comparison must go by the host file behind them.
    EXPECT_TRUE(throughLink.SameFileAs(created));
    EXPECT_FALSE(other.SameFileAs(created));
    BinaryFile closed;
    // A closed file gives false here, where Read, Size and Close would throw.
    EXPECT_FALSE(closed.SameFileAs(created));
    throughLink.Close();
    EXPECT_FALSE(throughLink.SameFileAs(created));
}

TEST_F(BinaryFileTest, AClosedFileRaises) {
    BinaryFile file;
    char byte;
    EXPECT_THROW(file.Read(&byte, 1), EInOutError);
    EXPECT_THROW(file.Size(), EInOutError);
    EXPECT_THROW(file.Close(), EInOutError);
}

TEST_F(BinaryFileTest, DestructorClosesOnTheWayOutOfAnError) {
    WriteHostFile(t_.Host("src.bin"), "data");
    SetFileMode(FileOpenMode::ReadOnly);
    // With a leak, the descriptor limit would stop this loop long before its end.
    for (int i = 0; i < 5000; ++i) {
        try {
            // Declared inside the try, so the throw destroys it, still open, before the handler
            // runs.
            BinaryFile file;
            file.Open(t_.Win("src.bin"));
            throw EInOutError(WinError::DiskFull);
        } catch (const EInOutError&) {
        }
    }
    BinaryFile last;
    // One more open has to succeed after 5000 abandoned ones.
    EXPECT_NO_THROW(last.Open(t_.Win("src.bin")));
}

} // namespace
