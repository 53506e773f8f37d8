/*
 * Checks which names SubfolderNames returns for a real folder, in which order, and which error
 * codes it raises for paths that cannot be listed.
 */
#include "platform/rtl/FolderListing.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/WindowsErrors.h"
#include "support/files/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int ListingCode(const std::string& path) {
    try {
        SubfolderNames(path);
    } catch (const EInOutError& error) {
        return error.ErrorCode();
    }
    return 0;
}

TEST(FolderListing, ListsFoldersOnlySortedByName) {
    TempFolder t;
    for (const char* name : {"beta", "Alpha", "gamma", "电影", ".config"}) {
        ASSERT_EQ(mkdir(t.Host(name).c_str(), 0755), 0);
    }
    WriteHostFile(t.Host("file.txt"), "x");
    ASSERT_EQ(symlink(t.Host("beta").c_str(), t.Host("linked").c_str()), 0);
    ASSERT_EQ(symlink(t.Host("file.txt").c_str(), t.Host("filelink").c_str()), 0);
    // The order goes by byte value, so the dot comes before capitals, capitals before small
    // letters, and UTF-8 names last. A link counts by its target: "linked" leads to a folder and
    // is listed, "filelink" is not.
    EXPECT_EQ(SubfolderNames(t.Win()),
              (std::vector<std::string>{".config", "Alpha", "beta", "gamma", "linked", "电影"}));
    EXPECT_EQ(SubfolderNames(t.Win("gamma\\")), std::vector<std::string>{});
}

TEST(FolderListing, RaisesForWhatIsNoReadableFolder) {
    TempFolder t;
    WriteHostFile(t.Host("file.txt"), "x");
    // Only the last level missing gives FileNotFound; a missing level above it gives PathNotFound.
    EXPECT_EQ(ListingCode(t.Win("missing")), WinError::FileNotFound);
    EXPECT_EQ(ListingCode(t.Win("missing\\deeper")), WinError::PathNotFound);
    EXPECT_EQ(ListingCode(t.Win("file.txt")), WinError::PathNotFound);
    EXPECT_EQ(ListingCode("Q:\\"), WinError::PathNotFound);
}

TEST(FolderListing, LeavesOutNamesThatPathTextCannotHold) {
    TempFolder t;
    for (const char* name : {"a\\b", "..\\..", "x\x01y", "a", "caf\xe9"}) {
        ASSERT_EQ(mkdir(t.Host(name).c_str(), 0755), 0);
    }
    // Unusable names are skipped without an error, so one of them does not hide the rest.
    EXPECT_EQ(SubfolderNames(t.Win()), (std::vector<std::string>{"a", "caf\xe9"}));
}

} // namespace
