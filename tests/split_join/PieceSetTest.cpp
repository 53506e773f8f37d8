/*
 * Pins how the files of a set are named and what the extension file holds. The name tests work on
 * path texts alone, while the ExtensionFile tests go through the Windows path on one side and the
 * host path on the other. Writers derive the names from the source path and the target folder,
 * readers from the path of the first piece, so both have to arrive at the same scheme.
 */
#include "split_join/PieceSet.h"

#include "platform/rtl/Exceptions.h"
#include "tests/support/files/TempFolder.h"

#include <gtest/gtest.h>

// The number is padded to three digits but not cut, so piece 1000 gets a four-digit suffix.
TEST(PieceSuffix, HasThreeDigitsUpTo999ThenAsManyAsTheNumber) {
    const std::vector<std::pair<std::int64_t, std::string>> cases = {
        {1, ".001"},   {9, ".009"},   {10, ".010"},    {99, ".099"},
        {100, ".100"}, {999, ".999"}, {1000, ".1000"}, {1234, ".1234"}};
    for (const auto& [k, suffix] : cases) {
        EXPECT_EQ(suffix, PieceSuffix(k)) << k;
    }
}

TEST(PieceSet, NamesFollowTheSourceAndTheTargetFolder) {
    struct Case {
        std::string source;
        std::string folder;
        std::string firstPiece;
        std::string extensionFile;
        std::string extensionLine;
    };
    // The extension starts at the last dot of the file name: backup.tar.gz leaves backup.tar, and
    // a dot in a folder name does not count. A name that is all extension, such as .profile,
    // leaves an empty stem and gives .001.
    const std::vector<Case> cases = {
        {"C:\\data\\movie.avi", "D:\\out", "D:\\out\\movie.001", "D:\\out\\movie.nf", ".avi"},
        {"C:\\data\\movie.avi", "D:\\out\\", "D:\\out\\movie.001", "D:\\out\\movie.nf", ".avi"},
        {"C:\\b\\backup.tar.gz", "D:\\o", "D:\\o\\backup.tar.001", "D:\\o\\backup.tar.nf", ".gz"},
        {"C:\\b\\README", "D:\\o", "D:\\o\\README.001", "D:\\o\\README.nf", ""},
        {"C:\\old.data\\README", "D:\\o", "D:\\o\\README.001", "D:\\o\\README.nf", ""},
        {"C:\\b\\notes.", "D:\\o", "D:\\o\\notes.001", "D:\\o\\notes.nf", "."},
        {"C:\\b\\.profile", "D:\\o", "D:\\o\\.001", "D:\\o\\.nf", ".profile"},
        {"C:\\b\\Movie.AVI", "D:\\o", "D:\\o\\Movie.001", "D:\\o\\Movie.nf", ".AVI"},
    };
    for (const Case& c : cases) {
        std::string piece = PiecePathForWriting(c.source, c.folder, 1);
        EXPECT_EQ(c.firstPiece, piece) << c.source;
        // Asked with piece 3 instead of 1 to show that the extension file's path does not depend
        // on the piece number.
        EXPECT_EQ(c.extensionFile, ExtensionFilePath(PiecePathForWriting(c.source, c.folder, 3)))
            << c.source;
        EXPECT_EQ(c.extensionLine, ExtensionLine(c.source)) << c.source;
    }
    EXPECT_EQ("D:\\out\\movie.1000", PiecePathForWriting("C:\\data\\movie.avi", "D:\\out", 1000));
}

TEST(PieceSet, ReadersFindThePiecesBesideTheFirstOne) {
    EXPECT_EQ("D:\\moved\\other.001", PiecePathForReading("D:\\moved\\other.001", 1));
    EXPECT_EQ("D:\\moved\\other.002", PiecePathForReading("D:\\moved\\other.001", 2));
    EXPECT_EQ("D:\\moved\\other.1000", PiecePathForReading("D:\\moved\\other.001", 1000));
    EXPECT_EQ("D:\\a.b\\x.nf", ExtensionFilePath("D:\\a.b\\x.001"));
}

TEST(ExtensionFile, HoldsTheLineAndCrLfAndNothingElse) {
    TempFolder temp;
    const std::vector<std::pair<std::string, std::string>> cases = {
        {".avi", ".avi\r\n"}, {"", "\r\n"}, {".AVI", ".AVI\r\n"}};
    // The same file is reused, so the bare line end after .avi also shows that earlier content is
    // cut off.
    for (const auto& [line, bytes] : cases) {
        WriteExtensionFile(temp.Win("x.nf"), line);
        EXPECT_EQ(bytes, ReadHostFile(temp.Host("x.nf"))) << line;
    }
}

TEST(ExtensionFile, ReplacesAnExistingFileAndRefusesAReadOnlyOne) {
    TempFolder temp;
    WriteHostFile(temp.Host("x.nf"), "a much longer earlier content\r\n");
    WriteExtensionFile(temp.Win("x.nf"), ".gz");
    EXPECT_EQ(".gz\r\n", ReadHostFile(temp.Host("x.nf")));

    MakeReadOnly(temp.Host("x.nf"));
    // The error must come before the file is emptied, as the next check shows.
    EXPECT_THROW(WriteExtensionFile(temp.Win("x.nf"), ".zip"), EInOutError);
    EXPECT_EQ(".gz\r\n", ReadHostFile(temp.Host("x.nf")));
}

TEST(ExtensionFile, ReadGivesTheFirstLine) {
    TempFolder temp;
    // The line ends at CR LF, at LF alone, at the end of the file or at the byte 0x1A. An empty
    // file gives an empty line and no error.
    const std::vector<std::pair<std::string, std::string>> cases = {{".avi\r\n", ".avi"},
                                                                    {".zip\n", ".zip"},
                                                                    {".zip", ".zip"},
                                                                    {".one\r\n.two\r\n", ".one"},
                                                                    {"", ""},
                                                                    {"\r\n", ""},
                                                                    {".a\x1a.b", ".a"}};
    for (const auto& [bytes, line] : cases) {
        WriteHostFile(temp.Host("x.nf"), bytes);
        EXPECT_EQ(line, ReadExtensionFile(temp.Win("x.nf"))) << bytes;
    }
}

TEST(ExtensionFile, ReadOfAReadOnlyFileWorks) {
    TempFolder temp;
    WriteHostFile(temp.Host("x.nf"), ".mkv\r\n");
    MakeReadOnly(temp.Host("x.nf"));
    EXPECT_EQ(".mkv", ReadExtensionFile(temp.Win("x.nf")));
}
