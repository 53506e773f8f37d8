/*
 * Checks the functions that split a path into drive, folder, file name and extension, and the one
 * that swaps the extension. They are given text alone, and the paths need not exist. Backslash and
 * colon separate the parts, while a forward slash is an ordinary character.
 */
#include "platform/rtl/PathText.h"

#include <gtest/gtest.h>

namespace {

struct PathCase {
    std::string path;
    std::string folder;
    std::string fileName;
    std::string extension;
    std::string drive;
};

// In "C:\dir.d/file" the slash separates nothing, so the name is "dir.d/file" and its extension
// runs from the last dot: ".d/file". A dot in a folder name before a backslash does not count.
const std::vector<PathCase> kPathCases = {
    {"C:\\data\\movie.avi", "C:\\data\\", "movie.avi", ".avi", "C:"},
    {"backup.tar.gz", "", "backup.tar.gz", ".gz", ""},
    {"C:\\old.data\\README", "C:\\old.data\\", "README", "", "C:"},
    {"notes.", "", "notes.", ".", ""},
    {".profile", "", ".profile", ".profile", ""},
    {"D:a.avi", "D:", "a.avi", ".avi", "D:"},
    {"D:\\video\\a.avi", "D:\\video\\", "a.avi", ".avi", "D:"},
    {"a.avi", "", "a.avi", ".avi", ""},
    {"\\\\server\\share\\x", "\\\\server\\share\\", "x", "", "\\\\server\\share"},
    {"C:\\out/", "C:\\", "out/", "", "C:"},
    {"C:\\dir.d/file", "C:\\", "dir.d/file", ".d/file", "C:"},
    {"C:", "C:", "", "", "C:"},
    {"", "", "", "", ""},
    {"Movie.AVI", "", "Movie.AVI", ".AVI", ""},
    {"C:\\电影\\武侠.片.mkv", "C:\\电影\\", "武侠.片.mkv", ".mkv", "C:"},
    {"C:\\资料.旧\\说明", "C:\\资料.旧\\", "说明", "", "C:"},
};

TEST(PathText, SplitsPathsAtBackslashAndColonOnly) {
    for (const PathCase& c : kPathCases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(FolderPart(c.path), c.folder);
        EXPECT_EQ(FileNamePart(c.path), c.fileName);
        EXPECT_EQ(LastExtension(c.path), c.extension);
        EXPECT_EQ(DrivePart(c.path), c.drive);
        // The folder keeps its closing separator, so joining both parts must give back the path
        // exactly.
        EXPECT_EQ(FolderPart(c.path) + FileNamePart(c.path), c.path);
    }
}

struct ReplaceCase {
    std::string path;
    std::string extension;
    std::string result;
};

TEST(PathText, ReplacesOnlyTheLastExtension) {
    // Without a dot in the file name the extension is appended, as with README. The whole of
    // ".profile" counts as an extension, so nothing of it remains. The new extension brings its
    // own dot, and an empty one removes the old.
    const std::vector<ReplaceCase> cases = {
        {"C:\\data\\movie.avi", ".001", "C:\\data\\movie.001"},
        {"backup.tar.gz", ".001", "backup.tar.001"},
        {"backup.tar.001", ".nf", "backup.tar.nf"},
        {"C:\\old.data\\README", ".001", "C:\\old.data\\README.001"},
        {"notes.", ".001", "notes.001"},
        {".profile", ".001", ".001"},
        {"D:\\in\\video.001", ".1000", "D:\\in\\video.1000"},
        {"x.001", "", "x"},
        {"C:\\电影\\武侠.mkv", ".nf", "C:\\电影\\武侠.nf"},
    };
    for (const ReplaceCase& c : cases) {
        SCOPED_TRACE(c.path + " -> " + c.extension);
        EXPECT_EQ(ReplaceLastExtension(c.path, c.extension), c.result);
    }
}

TEST(PathText, NetworkDriveWithoutShareIsTheServer) {
    EXPECT_EQ(DrivePart("\\\\server"), "\\\\server");
    EXPECT_EQ(DrivePart("\\\\server\\share"), "\\\\server\\share");
    // One leading backslash is a path from the root, not a server name.
    EXPECT_EQ(DrivePart("\\single"), "");
}

} // namespace
