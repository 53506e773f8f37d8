/*
 * Checks that failing file operations raise EInOutError with the expected Windows code and text.
 * Real failures are provoked on the host with missing levels, read-only files, pipes, devices, a
 * held file and a small full disk, and OutcomeOf records what was raised. Two further tests check
 * the tables behind this directly: code to text, and errno to code. The file open mode and the
 * drive table are shared by the process, so the fixture restores both after each test.
 */
#include "platform/rtl/BinaryFile.h"
#include "platform/rtl/Drives.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/TextFile.h"
#include "platform/rtl/WindowsErrors.h"
#include "support/files/HeldFile.h"
#include "support/files/TempFolder.h"

#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The defaults, code 0 and empty text, stand for a call that raised nothing.
struct Outcome {
    int code = 0;
    std::string text;
};

// Copies the text out while the exception is still alive. Exceptions of another type pass through
// and fail the test.
Outcome OutcomeOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const EInOutError& error) {
        return {error.ErrorCode(), error.what()};
    }
    return {};
}

class FileErrorsTest : public ::testing::Test {
protected:
    void SetUp() override {
        WriteHostFile(t_.Host("file.bin"), "data");
        WriteHostFile(t_.Host("ro.bin"), "keep");
        WriteHostFile(t_.Host("x:y.bin"), "data");
        ASSERT_EQ(mkdir(t_.Host("p:q").c_str(), 0755), 0);
        WriteHostFile(t_.Host("p:q/z.bin"), "data");
        MakeReadOnly(t_.Host("ro.bin"));
        ASSERT_EQ(mkdir(t_.Host("folder").c_str(), 0755), 0);
        // Nobody has the other end of this pipe open, so an ordinary blocking open of it would
        // wait without end.
        ASSERT_EQ(mkfifo(t_.Host("pipe").c_str(), 0644), 0);
    }
    void TearDown() override {
        // The mode set by one test would otherwise still apply to files opened in the next.
        SetFileMode(FileOpenMode::ReadWrite);
        ResetDrives();
    }

    TempFolder t_;
};

TEST_F(FileErrorsTest, RealFailuresCarryTheirWindowsCodeAndText) {
    struct Case {
        const char* what;
        std::function<void()> call;
        int code;
        const char* text;
    };
    // The mode is set when the case runs, not when the table is built. Set at build time, the last
    // entry would decide the mode for every case. Path and mode are captured by copy because the
    // parameters are gone by the time the case runs.
    auto openBinary = [](const std::string& path, FileOpenMode mode) {
        return [path, mode] {
            SetFileMode(mode);
            BinaryFile file;
            file.Open(path);
        };
    };
    auto createBinary = [](const std::string& path) {
        return [path] {
            BinaryFile file;
            file.Create(path);
        };
    };
    auto createText = [](const std::string& path) {
        return [path] {
            TextFile file;
            file.Create(path);
        };
    };
    auto openText = [](const std::string& path) {
        return [path] {
            TextFile file;
            file.Open(path);
        };
    };
    const auto ro = FileOpenMode::ReadOnly;
    const auto rw = FileOpenMode::ReadWrite;
    // A missing file is 2, but a missing folder on the way, or a file used as one, is 3. Text that
    // cannot name a file is 123 whether or not something similar exists. Codes without a text of
    // their own appear as "I/O error" and the number.
    const std::vector<Case> cases = {
        {"missing file", openBinary(t_.Win("none.bin"), ro), 2, "File not found"},
        {"missing text", openText(t_.Win("none.nf")), 2, "File not found"},
        {"missing level", openBinary(t_.Win("no\\none.bin"), ro), 3, "Invalid filename"},
        {"create in missing level", createBinary(t_.Win("no\\x.001")), 3, "Invalid filename"},
        {"file as a level", createText(t_.Win("file.bin\\x.nf")), 3, "Invalid filename"},
        {"unknown drive", openBinary("Q:\\x.bin", ro), 3, "Invalid filename"},
        {"network path", createBinary("\\\\server\\share\\x"), 53, "I/O error 53"},
        {"folder opened", openBinary(t_.Win("folder"), ro), 5, "File access denied"},
        {"folder as text", openText(t_.Win("folder")), 5, "File access denied"},
        {"folder created", createBinary(t_.Win("folder")), 5, "File access denied"},
        {"read-only for write", openBinary(t_.Win("ro.bin"), rw), 5, "File access denied"},
        {"create over read-only", createBinary(t_.Win("ro.bin")), 5, "File access denied"},
        {"text over read-only", createText(t_.Win("ro.bin")), 5, "File access denied"},
        // None of these may wait for a peer: a wait would hang the test.
        {"pipe opened", openBinary(t_.Win("pipe"), ro), 5, "File access denied"},
        {"pipe as text", openText(t_.Win("pipe")), 5, "File access denied"},
        {"pipe created", createBinary(t_.Win("pipe")), 5, "File access denied"},
        {"pipe created as text", createText(t_.Win("pipe")), 5, "File access denied"},
        {"device opened", openBinary("C:\\dev\\zero", ro), 5, "File access denied"},
        {"device created", createBinary("C:\\dev\\null"), 5, "File access denied"},
        {"closing backslash", openBinary(t_.Win("file.bin\\"), ro), 123, "I/O error 123"},
        {"closing slash", createText(t_.Win("file.bin") + "/"), 123, "I/O error 123"},
        {"created with closing backslash", createBinary(t_.Win("new.bin\\")), 123, "I/O error 123"},
        {"NUL in the name", createBinary(t_.Win("file.bin") + std::string(1, '\0') + "x"), 123,
         "I/O error 123"},
        {"control character", openText(t_.Win("file\x1f.bin")), 123, "I/O error 123"},
        // The name rules would take "x:" for a folder and "y.bin" for the name.
        {"colon in the name", openBinary(t_.Win("x:y.bin"), ro), 123, "I/O error 123"},
        {"colon in a created name", createBinary(t_.Win("x:y.bin")), 123, "I/O error 123"},
        {"colon in a text name", createText(t_.Win("new:y.nf")), 123, "I/O error 123"},
        {"colon before a slash", openText(t_.Win("p:q") + "/z.bin"), 123, "I/O error 123"},
        {"colon without a folder", createBinary("new:y.bin"), 123, "I/O error 123"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Outcome outcome = OutcomeOf(c.call);
        EXPECT_EQ(outcome.code, c.code);
        EXPECT_EQ(outcome.text, c.text);
    }
    // A refused create must not have emptied or made anything first. Cutting "file.bin\" or the
    // text with the NUL down to a usable name would have truncated file.bin.
    EXPECT_EQ(ReadHostFile(t_.Host("ro.bin")), "keep");
    EXPECT_EQ(ReadHostFile(t_.Host("file.bin")), "data");
    EXPECT_EQ(ReadHostFile(t_.Host("x:y.bin")), "data");
    EXPECT_FALSE(HostExists(t_.Host("new.bin")));
    EXPECT_FALSE(HostExists(t_.Host("new:y.nf")));
}

TEST_F(FileErrorsTest, AFileThatAnotherProgramHoldsIsASharingViolation) {
    // Has to be held before the open below, and stays held until the test ends. Not every system
    // grants the lease, hence the skip.
    HeldFile held(t_.Host("file.bin"));
    if (!held.Ok()) {
        GTEST_SKIP() << "no file leases here";
    }
    SetFileMode(FileOpenMode::ReadOnly);
    BinaryFile file;
    Outcome outcome = OutcomeOf([&] { file.Open(t_.Win("file.bin")); });
    EXPECT_EQ(outcome.code, WinError::SharingViolation);
    EXPECT_EQ(outcome.text, "I/O error 32");
}

TEST(EInOutErrorText, NamesTheKnownCodesAndNumbersTheRest) {
    // Codes 101 and 112 both concern a full disk, but only 101 has a text; 112 is shown by its
    // number, which the tests on the full disk rely on.
    const std::vector<std::pair<int, std::string>> cases = {
        {2, "File not found"},
        {3, "Invalid filename"},
        {4, "Too many open files"},
        {5, "File access denied"},
        {100, "Read beyond end of file"},
        {101, "Disk full"},
        {106, "Invalid numeric input"},
        {112, "I/O error 112"},
        {15, "I/O error 15"},
        {32, "I/O error 32"},
    };
    for (const auto& [code, text] : cases) {
        EInOutError error(code);
        EXPECT_EQ(error.ErrorCode(), code);
        EXPECT_EQ(std::string(error.what()), text);
        EXPECT_EQ(error.Message(), text);
    }
}

TEST(WindowsErrorFromErrno, MapsErrnoToTheNearestCode) {
    TempFolder t;
    // EAGAIN stands for a file held by someone else and gives 32, the code expected for the held
    // file above. ENOSPC, EDQUOT and EFBIG share 112, as each means no more can be written.
    const std::vector<std::pair<int, int>> cases = {
        {ENOTDIR, 3}, {EACCES, 5},  {EPERM, 5},          {EISDIR, 5},   {EROFS, 5},
        {EMFILE, 4},  {ENFILE, 4},  {ENOSPC, 112},       {EDQUOT, 112}, {EFBIG, 112},
        {EEXIST, 80}, {EINVAL, 87}, {ENAMETOOLONG, 206}, {EPROTO, 31},  {EAGAIN, 32},
    };
    for (const auto& [err, code] : cases) {
        EXPECT_EQ(WindowsErrorFromErrno(err, t.Host("x")), code) << err;
    }
    // ENOENT alone does not tell which part is missing, so the path decides: the parent of "x"
    // exists, giving 2, while the parent of "no/x" does not, giving 3.
    EXPECT_EQ(WindowsErrorFromErrno(ENOENT, t.Host("x")), 2);
    EXPECT_EQ(WindowsErrorFromErrno(ENOENT, t.Host("no/x")), 3);
}

// Gives each test its own disk of 1 << 20 = 1,048,576 bytes. Skipping in SetUp also skips the test
// body, so the tests need not check the mount themselves.
class DiskFullTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!disk_.Ok()) {
            GTEST_SKIP() << "cannot mount a small tmpfs here";
        }
    }

    SmallTmpfs disk_{1 << 20};
};

TEST_F(DiskFullTest, WritingPastTheEndOfTheDiskRaises112) {
    const std::string block = PatternBytes(524288);
    BinaryFile file;
    file.Create(HostToWindows(disk_.Host() + "/piece.001"));
    Outcome outcome = OutcomeOf([&] {
        // Four blocks of 524,288 bytes ask for 2,097,152, twice what the disk holds, so one of the
        // writes has to fail and leave the loop.
        for (int i = 0; i < 4; ++i) {
            file.Write(block.data(), block.size());
        }
    });
    EXPECT_EQ(outcome.code, WinError::DiskFull);
    EXPECT_EQ(outcome.text, "I/O error 112");
}

TEST_F(DiskFullTest, TextCloseRaisesWhenTheBufferCannotBeWrittenOut) {
    const std::string block = PatternBytes(524288);
    {
        BinaryFile filler;
        filler.Create(HostToWindows(disk_.Host() + "/filler"));
        // The outcome is dropped on purpose: the error only shows that the disk is now full, which
        // is the starting point for the text file.
        OutcomeOf([&] {
            for (int i = 0; i < 4; ++i) {
                filler.Write(block.data(), block.size());
            }
        });
    }
    TextFile text;
    text.Create(HostToWindows(disk_.Host() + "/movie.nf"));
    // These writes stand outside OutcomeOf, so an exception here would fail the test. The few
    // bytes must wait in the buffer, which leaves Close as the first step to meet the full disk.
    text.Write(".avi");
    text.WriteLineBreak();
    Outcome outcome = OutcomeOf([&] { text.Close(); });
    EXPECT_EQ(outcome.code, WinError::DiskFull);
    // A failed close still ends with the file closed, so the error is raised once and the object
    // does not stay half open.
    EXPECT_FALSE(text.IsOpen());
}

} // namespace
