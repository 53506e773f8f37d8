/*
 * Checks how Windows path text and Linux host paths turn into each other, and how the drive table
 * keeps a current drive plus one current folder per drive. The table is state shared by the whole
 * process, so the fixture maps D in SetUp and resets the table after each test. Paths in the first
 * temporary folder are reached through C under their full host path, while the second folder is
 * the root of D. Failing calls go through CodeOf, which turns the raised EInOutError into a number
 * that tables of cases can compare.
 */
#include "platform/rtl/Drives.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/WindowsErrors.h"
#include "support/files/OrdinaryUser.h"
#include "support/files/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Returns 0 when the call succeeds, so a case table can list success and failure codes side by
// side. Another exception type is not caught and fails the test. The plain function pointer
// accepts ChangeFolder itself and lambdas without captures.
int CodeOf(void (*call)(const std::string&), const std::string& path) {
    try {
        call(path);
    } catch (const EInOutError& error) {
        return error.ErrorCode();
    }
    return 0;
}

// Drops the result of ResolveToHost so that it fits the signature CodeOf takes.
void Resolve(const std::string& path) {
    ResolveToHost(path);
}

class DrivesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(mkdir(c_.Host("a").c_str(), 0755), 0);
        ASSERT_EQ(mkdir(c_.Host("a/b").c_str(), 0755), 0);
        ASSERT_EQ(mkdir(d_.Host("in").c_str(), 0755), 0);
        ASSERT_EQ(mkdir(d_.Host("in/deep").c_str(), 0755), 0);
        MapDrive('d', d_.Host());
    }
    void TearDown() override { ResetDrives(); }

    TempFolder c_;
    TempFolder d_;
};

TEST_F(DrivesTest, StartsOnCAtTheWorkingFolder) {
    // Removes the D that SetUp mapped, leaving the state this test is about.
    ResetDrives();
    EXPECT_EQ(Drives(), std::vector<char>{'C'});
    EXPECT_EQ(CurrentDrive(), 'C');
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    EXPECT_EQ(CurrentFolder(), HostToWindows(cwd));
    EXPECT_EQ(ResolveToHost("x.avi"), std::string(cwd) + "/x.avi");
}

TEST_F(DrivesTest, HostPathsHaveOneNameOnC) {
    EXPECT_EQ(HostToWindows("/home/u/a.avi"), "C:\\home\\u\\a.avi");
    EXPECT_EQ(HostToWindows("/"), "C:\\");
    EXPECT_EQ(ResolveToHost("C:\\home\\u\\a.avi"), "/home/u/a.avi");
    EXPECT_EQ(ResolveToHost("c:\\"), "/");
}

TEST_F(DrivesTest, MappedLettersAreListedAndCaseInsensitive) {
    EXPECT_EQ(Drives(), (std::vector<char>{'C', 'D'}));
    EXPECT_TRUE(DriveExists('d'));
    EXPECT_TRUE(DriveExists('D'));
    EXPECT_FALSE(DriveExists('E'));
    EXPECT_EQ(CurrentFolderOf('d'), "D:\\");
    EXPECT_EQ(ResolveToHost("d:\\in"), d_.Host("in"));
}

TEST_F(DrivesTest, ResolvesEveryFormOfPathText) {
    // The order matters: C gets "a" and D gets "in" as current folders, then "C:" switches back to
    // C without moving its folder. Relative cases below therefore start in "a", and "D:" without a
    // backslash starts in "in".
    ChangeFolder(c_.Win("a"));
    ChangeFolder("D:\\in");
    ChangeFolder("C:");
    struct Case {
        std::string path;
        std::string host;
    };
    // Resolving works on the text alone, as no f.txt exists. Surplus ".." levels stop at the root
    // of the drive: "D:..\..\.." starts in D:\in and ends at D:\, never above the host folder
    // mapped to D. In "..\a\b\..\f.txt", the steps from "a" are up, a, b, up, which gives a/f.txt.
    const std::vector<Case> cases = {
        {c_.Win("a\\b\\f.txt"), c_.Host("a/b/f.txt")},
        {"C:b\\f.txt", c_.Host("a/b/f.txt")},
        {"b\\f.txt", c_.Host("a/b/f.txt")},
        {"b/f.txt", c_.Host("a/b/f.txt")},
        {".\\b\\.\\f.txt", c_.Host("a/b/f.txt")},
        {"b\\\\\\f.txt", c_.Host("a/b/f.txt")},
        {"..\\a\\b\\..\\f.txt", c_.Host("a/f.txt")},
        {"\\tmp", "/tmp"},
        {"\\..\\..\\tmp", "/tmp"},
        {"D:f.txt", d_.Host("in/f.txt")},
        {"D:deep\\f.txt", d_.Host("in/deep/f.txt")},
        {"D:\\f.txt", d_.Host("f.txt")},
        {"D:\\..\\..\\f.txt", d_.Host("f.txt")},
        {"D:..\\..\\..", d_.Host()},
        {"d:/in/deep/", d_.Host("in/deep")},
        {"C:\\电影\\武侠.mkv", "/电影/武侠.mkv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ResolveToHost(c.path), c.host);
    }
}

TEST_F(DrivesTest, EachDriveKeepsItsOwnCurrentFolder) {
    ChangeFolder(c_.Win("a\\b"));
    ChangeFolder("D:\\in\\deep");
    EXPECT_EQ(CurrentDrive(), 'D');
    EXPECT_EQ(CurrentFolder(), "D:\\in\\deep");
    EXPECT_EQ(CurrentFolderOf('C'), c_.Win("a\\b"));
    // A bare drive letter only switches drives, so C comes back in a\b, where it was left, and D
    // keeps in\deep for the later switch.
    ChangeFolder("c:");
    EXPECT_EQ(CurrentDrive(), 'C');
    EXPECT_EQ(CurrentFolder(), c_.Win("a\\b"));
    ChangeFolder("D:");
    EXPECT_EQ(CurrentFolder(), "D:\\in\\deep");
    ChangeFolder("..");
    EXPECT_EQ(CurrentFolder(), "D:\\in");
    // A lone backslash is the root of the current drive, here D and not C.
    ChangeFolder("\\");
    EXPECT_EQ(CurrentFolder(), "D:\\");
}

TEST_F(DrivesTest, DoesNotFollowTheProcessWorkingFolder) {
    std::string before = CurrentFolder();
    std::filesystem::path cwd = std::filesystem::current_path();
    // Moves the real working folder of the process behind the back of the drive table, which must
    // keep its own answer.
    ASSERT_EQ(chdir(c_.Host().c_str()), 0);
    EXPECT_EQ(CurrentFolder(), before);
    // The working folder belongs to the process, so it has to be put back for the tests that run
    // afterwards and read it.
    ASSERT_EQ(chdir(cwd.c_str()), 0);
}

TEST_F(DrivesTest, FailuresRaiseTheirCodeAndChangeNothing) {
    ChangeFolder(c_.Win("a"));
    WriteHostFile(c_.Host("file"), "x");
    struct Case {
        std::string path;
        int changeCode;
        int resolveCode;
    };
    // The two codes differ because changing folder needs an existing folder while resolving does
    // not: "missing" and "file" fail the change with PathNotFound but resolve with 0. An unknown
    // drive is InvalidDrive for a change and PathNotFound for a resolve.
    const std::vector<Case> cases = {
        {"E:", WinError::InvalidDrive, WinError::PathNotFound},
        {"E:\\x", WinError::InvalidDrive, WinError::PathNotFound},
        {"1:\\x", WinError::InvalidDrive, WinError::PathNotFound},
        {"\\\\server\\share\\x", WinError::BadNetPath, WinError::BadNetPath},
        {"//server/share", WinError::BadNetPath, WinError::BadNetPath},
        {c_.Win("missing"), WinError::PathNotFound, 0},
        {c_.Win("file"), WinError::PathNotFound, 0},
        {c_.Win("a") + std::string(1, '\0') + "b", WinError::InvalidName, WinError::InvalidName},
        {c_.Win("a\x01"), WinError::InvalidName, WinError::InvalidName},
        {"D:\\in\x1f", WinError::InvalidName, WinError::InvalidName},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(CodeOf(ChangeFolder, c.path), c.changeCode);
        EXPECT_EQ(CodeOf(Resolve, c.path), c.resolveCode);
        // Checked after each failing pair, so a change that fails halfway, with the drive switched
        // but the folder refused, would show here.
        EXPECT_EQ(CurrentDrive(), 'C');
        EXPECT_EQ(CurrentFolder(), c_.Win("a"));
    }
    EXPECT_EQ(CodeOf([](const std::string&) { CurrentFolderOf('q'); }, ""), WinError::InvalidDrive);
}

// Entering a folder takes search permission on it and on every level above; reading it
// is not needed.
TEST_F(DrivesTest, AFolderThatCannotBeEnteredIsAccessDenied) {
    ASSERT_EQ(chmod(c_.Host().c_str(), 0755), 0);
    ASSERT_EQ(mkdir(c_.Host("noenter").c_str(), 0755), 0);
    // The inner folder has to be made before the mode of its parent drops to 0, since an ordinary
    // user could not create it afterwards.
    ASSERT_EQ(mkdir(c_.Host("noenter/inner").c_str(), 0755), 0);
    ASSERT_EQ(mkdir(c_.Host("searchonly").c_str(), 0755), 0);
    ASSERT_EQ(chmod(c_.Host("noenter").c_str(), 0), 0);
    ASSERT_EQ(chmod(c_.Host("searchonly").c_str(), 0111), 0);
    // Entered before the change of user, to give the refused changes a known folder to leave
    // untouched.
    ChangeFolder(c_.Win("a"));
    // Root passes permission checks whatever the mode bits say, so the refusals below can be seen
    // only as an ordinary user.
    OrdinaryUser user;
    if (!user.Ok()) {
        GTEST_SKIP() << "root cannot act as an ordinary user here";
    }
    // The inner folder has mode 0755 itself; it is refused because of the level above it.
    for (const std::string& path : {c_.Win("noenter"), c_.Win("noenter\\inner")}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(CodeOf(ChangeFolder, path), WinError::AccessDenied);
        EXPECT_EQ(CurrentFolder(), c_.Win("a"));
    }
    EXPECT_EQ(CodeOf(ChangeFolder, c_.Win("missing")), WinError::PathNotFound);
    ChangeFolder(c_.Win("searchonly"));
    EXPECT_EQ(CurrentFolder(), c_.Win("searchonly"));
}

TEST_F(DrivesTest, ResetForgetsMappedDrivesAndFolders) {
    ChangeFolder("D:\\in");
    ResetDrives();
    EXPECT_FALSE(DriveExists('D'));
    EXPECT_EQ(CurrentDrive(), 'C');
    EXPECT_EQ(CurrentFolder(), HostToWindows(std::filesystem::current_path()));
}

// A Linux name may hold what a level of path text cannot: text for it would name another
// file, so it is refused, or the start folder stops above it.
TEST_F(DrivesTest, NamesThatPathTextCannotHoldNeverBecomeOtherText) {
    // Each name holds a backslash or a control character. As path text, the single Linux name
    // "a\b" would read as two levels.
    for (const std::string name : {"a\\b", "..\\..", "x\x01y", "\\", "tab\there"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(PathTextCanHold(name));
        EXPECT_EQ(
            CodeOf([](const std::string& host) { HostToWindows(host); }, c_.Host(name) + "/f.txt"),
            WinError::InvalidName);
        EXPECT_EQ(CodeOf([](const std::string& host) { HostToWindows(host); }, c_.Host(name)),
                  WinError::InvalidName);
        // The start folder lies below the unusable name, so the start stops at the last level that
        // text can hold, the temporary folder. D is gone as well, since starting anew drops mapped
        // drives.
        StartDrivesIn(c_.Host(name) + "/below");
        EXPECT_EQ(CurrentFolder(), c_.Win());
        EXPECT_EQ(Drives(), std::vector<char>{'C'});
    }
    // These look odd but survive the round trip: the byte \xe9 passes through unchanged, though it
    // is not valid UTF-8 here, and "..." is an ordinary name, not a step upwards.
    for (const std::string name : {"a b", "caf\xe9", "x:y", "..."}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(PathTextCanHold(name));
        EXPECT_EQ(HostToWindows(c_.Host(name)), c_.Win(name));
        StartDrivesIn(c_.Host(name));
        EXPECT_EQ(CurrentFolder(), c_.Win(name));
        EXPECT_EQ(ResolveToHost(CurrentFolder()), c_.Host(name));
        EXPECT_EQ(ResolveFileToHost(c_.Win(name + "\\f.txt")), c_.Host(name + "/f.txt"));
        EXPECT_EQ(HostFileToWindows(c_.Host(name + "/f.txt")), c_.Win(name + "\\f.txt"));
    }
}

// A colon may stand in a folder level, but the name rules cut a file's name at one, so
// text whose name after the last "\" holds one names no file.
TEST_F(DrivesTest, AFileNameHoldingAColonNamesNoFile) {
    ChangeFolder(c_.Win("a"));
    struct Case {
        std::string path;
        int code;
    };
    // Only a backslash ends the folder part for this rule. With "p:q/f.txt" the name after the
    // last backslash still holds the colon and is refused, while "p:q\f.txt" leaves "f.txt" and
    // passes. A single letter with a colon in front is a drive prefix and does not count, so "C:b"
    // passes and "ab:c" fails.
    const std::vector<Case> cases = {
        {c_.Win("backup-10:30.tar"), WinError::InvalidName},
        {"ab:c", WinError::InvalidName},
        {c_.Win("p:q") + "/f.txt", WinError::InvalidName},
        {"C:b\\x:y", WinError::InvalidName},
        {"x:y.001", WinError::PathNotFound}, // the drive prefix of an unknown drive
        {"C:b", 0},
        {"D:f.txt", 0},
        {c_.Win("p:q\\f.txt"), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(CodeOf([](const std::string& path) { ResolveFileToHost(path); }, c.path), c.code);
    }
    // The general conversions accept the same text in both directions, because it could name a
    // folder; the refusal belongs to the two file variants.
    EXPECT_EQ(ResolveToHost(c_.Win("backup-10:30.tar")), c_.Host("backup-10:30.tar"));
    EXPECT_EQ(CodeOf([](const std::string& host) { HostFileToWindows(host); },
                     c_.Host("backup-10:30.tar")),
              WinError::InvalidName);
    EXPECT_EQ(HostToWindows(c_.Host("backup-10:30.tar")), c_.Win("backup-10:30.tar"));
}

} // namespace
