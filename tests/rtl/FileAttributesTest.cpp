/*
 * Checks the file and folder queries, attribute changes, creation, deletion and identity tests
 * against real entries in a temporary folder. Each test makes its entries through host paths,
 * calls the function with Windows text, and often looks at the host again to see what really
 * happened. Failures are expected as return values (false, -1 or an error code), not as
 * exceptions. Some tests map D or change the current folder, so the shared drive table is reset
 * after each one.
 */
#include "platform/rtl/FileAttributes.h"

#include "platform/rtl/Drives.h"
#include "platform/rtl/WindowsErrors.h"
#include "support/files/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The mask drops the file type and keeps the permission bits with setuid, setgid and sticky, so a
// test can see whether a change of attributes disturbs them.
mode_t ModeOf(const std::string& hostPath) {
    struct stat st;
    EXPECT_EQ(stat(hostPath.c_str(), &st), 0);
    return st.st_mode & 07777;
}

class FileAttributesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The names matter as much as the entries: a leading dot is what makes .hidden and .config
        // report faHidden.
        WriteHostFile(t_.Host("file.txt"), "x");
        WriteHostFile(t_.Host(".hidden"), "x");
        ASSERT_EQ(mkdir(t_.Host("folder").c_str(), 0755), 0);
        ASSERT_EQ(mkdir(t_.Host(".config").c_str(), 0755), 0);
    }
    void TearDown() override { ResetDrives(); }

    TempFolder t_;
};

TEST_F(FileAttributesTest, ExistenceTellsFilesFromFolders) {
    struct Case {
        std::string path;
        bool file;
        bool folder;
    };
    // A closing backslash is accepted for a folder. An unknown drive or a network path answers
    // false to both questions instead of raising.
    const std::vector<Case> cases = {
        {t_.Win("file.txt"), true, false},      {t_.Win("folder"), false, true},
        {t_.Win("folder\\"), false, true},      {t_.Win("missing"), false, false},
        {t_.Win("missing\\x"), false, false},   {"Q:\\x", false, false},
        {"\\\\server\\share\\x", false, false}, {"C:\\", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(FileExists(c.path), c.file);
        EXPECT_EQ(DirectoryExists(c.path), c.folder);
    }
}

// A host socket file at hostPath, bound while it lives.
class BoundSocket {
public:
    explicit BoundSocket(const std::string& hostPath) : fd_(socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The path must be shorter than the field: the zeroed address supplies the terminating
        // NUL, and the copy leaves the last byte alone. Binding is what creates the socket file on
        // the host.
        EXPECT_LT(hostPath.size(), sizeof(address.sun_path));
        hostPath.copy(address.sun_path, sizeof(address.sun_path) - 1);
        EXPECT_EQ(bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    }
    ~BoundSocket() { close(fd_); }

private:
    int fd_;
};

TEST_F(FileAttributesTest, OnlyRegularFilesAreFiles) {
    ASSERT_EQ(symlink(t_.Host("file.txt").c_str(), t_.Host("link").c_str()), 0);
    ASSERT_EQ(symlink(t_.Host("gone").c_str(), t_.Host("dangling").c_str()), 0);
    ASSERT_EQ(symlink("/dev/zero", t_.Host("zero.002").c_str()), 0);
    ASSERT_EQ(mkfifo(t_.Host("pipe").c_str(), 0644), 0);
    BoundSocket sock(t_.Host("sock"));
    WriteHostFile(t_.Host("x:y.txt"), "x");
    ASSERT_EQ(mkdir(t_.Host("p:q").c_str(), 0755), 0);
    WriteHostFile(t_.Host("p:q/s.txt"), "x");
    struct Case {
        std::string path;
        bool file;
    };
    // Links are followed, so the answer depends on the target: "link" reaches a regular file,
    // "zero.002" a device and "dangling" nothing. Text with an embedded NUL is built with an
    // explicit length, because a plain literal would end at the NUL and name file.txt itself.
    const std::vector<Case> cases = {
        {t_.Win("file.txt"), true},
        {t_.Win("link"), true},
        {t_.Win("folder"), false},
        {t_.Win("pipe"), false},
        {t_.Win("sock"), false},
        {"C:\\dev\\null", false},
        {t_.Win("zero.002"), false},
        {t_.Win("dangling"), false},
        {t_.Win("file.txt\\"), false},
        {t_.Win("file.txt") + "/", false},
        {t_.Win("file.txt") + std::string("\0x", 2), false},
        {t_.Win("file.txt") + std::string(1, '\0') + "x", false},
        {t_.Win("file\x01.txt"), false},
        {t_.Win("x:y.txt"), false},
        {t_.Win("p:q\\s.txt"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(FileExists(c.path), c.file);
    }
    // What cannot name a file still does nothing to the file it would be cut to.
    EXPECT_FALSE(DeleteFile(t_.Win("file.txt") + "\\"));
    EXPECT_FALSE(DeleteFile(t_.Win("file.txt") + std::string(1, '\0')));
    EXPECT_TRUE(HostExists(t_.Host("file.txt")));
    EXPECT_FALSE(DeleteFile(t_.Win("x:y.txt")));
    EXPECT_TRUE(HostExists(t_.Host("x:y.txt")));
    // The colon rule covers the name of a file, not a folder level, so p:q is still found as a
    // folder.
    EXPECT_TRUE(DirectoryExists(t_.Win("p:q")));
    EXPECT_FALSE(DirectoryExists(t_.Win("folder") + std::string(1, '\0') + "x"));
}

TEST_F(FileAttributesTest, SameHostFolderSeesThroughLinksAndSpellings) {
    ASSERT_EQ(symlink(t_.Host("folder").c_str(), t_.Host("lnk").c_str()), 0);
    MapDrive('D', t_.Host("folder"));
    // Gives the empty text and the relative path below their starting point; "D:" starts from the
    // current folder of D, which is its root.
    ChangeFolder(t_.Win("folder"));
    EXPECT_TRUE(SameHostFolder(t_.Win("folder"), t_.Win("lnk\\")));
    EXPECT_TRUE(SameHostFolder(t_.Win("folder"), "D:\\"));
    EXPECT_TRUE(SameHostFolder(t_.Win("folder"), ""));
    EXPECT_TRUE(SameHostFolder("D:", "..\\folder\\."));
    EXPECT_FALSE(SameHostFolder(t_.Win("folder"), t_.Win(".config")));
    // Comparing a path with itself is not enough: both sides must be existing folders, so a file
    // and a missing name both give false.
    EXPECT_FALSE(SameHostFolder(t_.Win("file.txt"), t_.Win("file.txt")));
    EXPECT_FALSE(SameHostFolder(t_.Win("none"), t_.Win("none")));
}

TEST_F(FileAttributesTest, ReportsReadOnlyHiddenAndDirectoryOnly) {
    MakeReadOnly(t_.Host(".hidden"));
    // 0 is a valid answer, a file with none of the attributes, so failure needs the separate value
    // -1.
    EXPECT_EQ(FileGetAttr(t_.Win("file.txt")), 0);
    EXPECT_EQ(FileGetAttr(t_.Win(".hidden")), faReadOnly | faHidden);
    EXPECT_EQ(FileGetAttr(t_.Win("folder")), faDirectory);
    EXPECT_EQ(FileGetAttr(t_.Win(".config")), faDirectory | faHidden);
    EXPECT_EQ(FileGetAttr(t_.Win("missing")), -1);
    EXPECT_EQ(FileGetAttr("Q:\\x"), -1);
}

TEST_F(FileAttributesTest, AnyWriteBitMeansNotReadOnly) {
    const std::string host = t_.Host("file.txt");
    // Write permission for owner, group or others is each enough to clear faReadOnly. Mode 0555
    // below has none of the three, so it counts as read-only.
    for (mode_t mode : {0200, 0020, 0002, 0644}) {
        ASSERT_EQ(chmod(host.c_str(), mode), 0);
        EXPECT_EQ(FileGetAttr(t_.Win("file.txt")) & faReadOnly, 0) << std::oct << mode;
    }
    ASSERT_EQ(chmod(host.c_str(), 0555), 0);
    EXPECT_EQ(FileGetAttr(t_.Win("file.txt")) & faReadOnly, faReadOnly);
}

TEST_F(FileAttributesTest, ClearingReadOnlyAddsOwnerWriteAndKeepsTheRest) {
    const std::string host = t_.Host(".hidden");
    ASSERT_EQ(chmod(host.c_str(), 04751), 0);
    // Setting read-only removes the write bits and nothing else: 04751 becomes 04551, with setuid
    // kept. Clearing it adds owner write (0200) and gives 04751 again.
    ASSERT_EQ(FileSetAttr(t_.Win(".hidden"), faReadOnly | faHidden), 0);
    EXPECT_EQ(ModeOf(host), mode_t{04551});
    int attr = FileGetAttr(t_.Win(".hidden"));
    ASSERT_EQ(FileSetAttr(t_.Win(".hidden"), attr & ~faReadOnly), 0);
    EXPECT_EQ(ModeOf(host), mode_t{04751});
    EXPECT_EQ(FileGetAttr(t_.Win(".hidden")), faHidden);
    // The result is an error code, with 0 for success, and the missing file and the unknown drive
    // give different codes.
    EXPECT_EQ(FileSetAttr(t_.Win("missing"), 0), WinError::FileNotFound);
    EXPECT_EQ(FileSetAttr("Q:\\x", 0), WinError::PathNotFound);
}

TEST_F(FileAttributesTest, CreatesOneFolderLevel) {
    EXPECT_TRUE(CreateDir(t_.Win("new")));
    EXPECT_TRUE(DirectoryExists(t_.Win("new")));
    EXPECT_FALSE(CreateDir(t_.Win("new")));
    // The parent "a" does not exist and is not created on the way. A name already taken by a
    // folder or by a file is refused too.
    EXPECT_FALSE(CreateDir(t_.Win("a\\b")));
    EXPECT_FALSE(CreateDir(t_.Win("file.txt")));
    EXPECT_FALSE(CreateDir("Q:\\new"));
    EXPECT_FALSE(CreateDir("\\\\server\\share\\new"));
}

TEST_F(FileAttributesTest, DeletesWritableFilesOnly) {
    EXPECT_TRUE(DeleteFile(t_.Win("file.txt")));
    EXPECT_FALSE(HostExists(t_.Host("file.txt")));
    EXPECT_FALSE(DeleteFile(t_.Win("file.txt")));
    EXPECT_FALSE(DeleteFile(t_.Win("folder")));
    EXPECT_TRUE(HostExists(t_.Host("folder")));
    MakeReadOnly(t_.Host(".hidden"));
    // Linux itself looks at the permissions of the folder when a file is removed, not at the mode
    // of the file, so this refusal has to come from DeleteFile.
    EXPECT_FALSE(DeleteFile(t_.Win(".hidden")));
    EXPECT_TRUE(HostExists(t_.Host(".hidden")));
    EXPECT_FALSE(DeleteFile("Q:\\x"));
}

TEST_F(FileAttributesTest, SameHostFileSeesThroughSpellingsAndLinks) {
    ASSERT_EQ(symlink(t_.Host("file.txt").c_str(), t_.Host("link").c_str()), 0);
    // A hard link is a second name for the same file with no link to follow, so comparing resolved
    // path text would not be enough to match it.
    ASSERT_EQ(link(t_.Host("file.txt").c_str(), t_.Host("hard").c_str()), 0);
    MapDrive('D', t_.Host());
    ChangeFolder(t_.Win("folder"));
    EXPECT_TRUE(SameHostFile(t_.Win("file.txt"), "..\\file.txt"));
    EXPECT_TRUE(SameHostFile(t_.Win("file.txt"), "D:\\file.txt"));
    EXPECT_TRUE(SameHostFile(t_.Win("file.txt"), t_.Win("link")));
    EXPECT_TRUE(SameHostFile(t_.Win("file.txt"), t_.Win("hard")));
    // Unlike folders, files that do not exist yet can be the same: D is mapped to the temporary
    // folder, so both texts lead to one host path. Text that cannot be resolved, as with Q, is not
    // the same even as itself.
    EXPECT_TRUE(SameHostFile(t_.Win("none"), "D:\\none"));
    EXPECT_FALSE(SameHostFile(t_.Win("file.txt"), t_.Win(".hidden")));
    EXPECT_FALSE(SameHostFile(t_.Win("none"), t_.Win("other")));
    EXPECT_FALSE(SameHostFile("Q:\\x", "Q:\\x"));
}

} // namespace
