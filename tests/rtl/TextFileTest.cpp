/*
 * Checks TextFile against the raw bytes of host files in a temporary folder. Writing tests create
 * a file by its Windows path and read it back by its host path. Reading tests go the other way:
 * FirstLineOf writes the given bytes and hands on to FirstLineOfHostFile, which opens the file,
 * takes one line and closes it, so a table of cases needs just the bytes and the expected line.
 */
#include "platform/rtl/TextFile.h"

#include "platform/rtl/Drives.h"
#include "platform/rtl/Exceptions.h"
#include "support/files/PseudoFiles.h"
#include "support/files/TempFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(TextFile, WritesTextWithCrLfLineBreaks) {
    TempFolder t;
    // The old content is 26 bytes and the new text 6, so anything left over from the old file
    // would show at the end.
    WriteHostFile(t.Host("movie.nf"), "old content that is longer");
    {
        TextFile file;
        file.Create(t.Win("movie.nf"));
        file.Write(".avi");
        file.WriteLineBreak();
        file.Close();
    }
    EXPECT_EQ(ReadHostFile(t.Host("movie.nf")), ".avi\r\n");
}

// Nothing calls Close here: the inner block ends the object's life, and the host file is read
// after that.
TEST(TextFile, DestructorWritesOutWhatIsBuffered) {
    TempFolder t;
    {
        TextFile file;
        file.Create(t.Win("x.nf"));
        file.Write(".gz");
        file.WriteLineBreak();
    }
    EXPECT_EQ(ReadHostFile(t.Host("x.nf")), ".gz\r\n");
}

TEST(TextFile, LongTextIsWrittenWhole) {
    TempFolder t;
    const std::string text = PatternBytes(300000, 3);
    TextFile file;
    file.Create(t.Win("long.txt"));
    file.Write(text);
    file.Close();
    EXPECT_EQ(ReadHostFile(t.Host("long.txt")), text);
}

std::string FirstLineOfHostFile(const std::string& hostPath,
                                std::size_t limit = std::string::npos) {
    TextFile file;
    file.Open(HostToWindows(hostPath));
    std::string line = file.ReadLine(limit);
    file.Close();
    return line;
}

std::string FirstLineOf(const TempFolder& t, const std::string& bytes,
                        std::size_t limit = std::string::npos) {
    WriteHostFile(t.Host("set.nf"), bytes);
    return FirstLineOfHostFile(t.Host("set.nf"), limit);
}

TEST(TextFile, FirstLineFollowsTheLineRules) {
    TempFolder t;
    // The lone CR sits at offset 200000 and is dropped, so the 'b' behind it joins the line.
    const std::string longLine = std::string(200000, 'a') + "\rb";
    struct Case {
        const char* what;
        std::string bytes;
        std::string line;
    };
    // In the case across chunks the CR lies at offset 65535 and the LF at 65536, the two sides of
    // a 64 KiB boundary. The NUL case passes its length of 4, since a string built from the
    // literal alone would stop at the NUL.
    const std::vector<Case> cases = {
        {"CR LF", ".avi\r\n", ".avi"},
        {"lone LF", ".zip\n", ".zip"},
        {"no line end", ".zip", ".zip"},
        {"two lines", ".tar\r\n.gz\r\n", ".tar"},
        {"empty file", "", ""},
        {"only CR LF", "\r\n", ""},
        {"lone CR dropped", ".a\rvi\r\n", ".avi"},
        {"CR CR LF", ".avi\r\r\n", ".avi"},
        {"text end", ".avi\x1a.mkv\r\n", ".avi"},
        {"text end first", std::string("\x1a") + ".avi", ""},
        {"NUL is text", std::string(".a\0v", 4) + "\r\n", std::string(".a\0v", 4)},
        {"longer than a chunk", longLine + "\r\nnext", std::string(200000, 'a') + "b"},
        {"CR LF across chunks", std::string(65535, 'c') + "\r\nnext", std::string(65535, 'c')},
        {"UTF-8", "。扩展\r\n", "。扩展"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FirstLineOf(t, c.bytes), c.line);
    }
}

TEST(TextFile, LineEndsAtItsLimit) {
    TempFolder t;
    struct Case {
        const char* what;
        std::string bytes;
        std::size_t limit;
        std::string line;
    };
    // The limit counts characters kept, not bytes read: the six bytes of ".a\rvis" still give the
    // five of ".avis", while ".avisx" loses its x.
    const std::vector<Case> cases = {
        {"shorter", ".avi\r\nnext", 5, ".avi"},
        {"as long as the limit", ".avis\r\nnext", 5, ".avis"},
        {"longer", ".avisx\r\n", 5, ".avis"},
        {"a dropped CR does not count", ".a\rvis\r\n", 5, ".avis"},
        {"longer than a chunk", std::string(100000, 'e'), 32767, std::string(32767, 'e')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FirstLineOf(t, c.bytes, c.limit), c.line);
    }
}

TEST(TextFile, ReadsNoFurtherThanTheSizeTheFileReports) {
    // This file reports size 0, so the line must be empty although reading would go on giving
    // bytes.
    EXPECT_EQ(FirstLineOfHostFile(EndlessPseudoFile), "");
    std::optional<ShortPseudoFile> short_ = FindShortPseudoFile();
    if (!short_) {
        GTEST_SKIP() << "no file here reports more than it gives";
    }
    EXPECT_EQ(FirstLineOfHostFile(short_->hostPath),
              short_->bytes.substr(0, short_->bytes.find('\n')));
}

TEST(TextFile, LinesFollowOneAnotherUntilTheTextEnds) {
    TempFolder t;
    // The literal is split because a hex escape takes in every hex digit after it, and "after"
    // begins with two.
    WriteHostFile(t.Host("lines.txt"), "one\r\ntwo\nthree\x1a"
                                       "after\r\n");
    TextFile file;
    file.Open(t.Win("lines.txt"));
    EXPECT_EQ(file.ReadLine(), "one");
    EXPECT_EQ(file.ReadLine(), "two");
    EXPECT_EQ(file.ReadLine(), "three");
    EXPECT_EQ(file.ReadLine(), "");
}

TEST(TextFile, ReadingAndWritingNeedTheRightOpen) {
    TempFolder t;
    WriteHostFile(t.Host("a.txt"), "x\r\n");
    TextFile file;
    EXPECT_THROW(file.ReadLine(), EInOutError);
    EXPECT_THROW(file.Write("x"), EInOutError);
    EXPECT_THROW(file.Close(), EInOutError);
    file.Open(t.Win("a.txt"));
    EXPECT_TRUE(file.IsOpen());
    // A refused call leaves the file open: the Close that follows must succeed.
    EXPECT_THROW(file.Write("y"), EInOutError);
    file.Close();
    file.Create(t.Win("b.txt"));
    EXPECT_THROW(file.ReadLine(), EInOutError);
    file.Close();
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(ReadHostFile(t.Host("a.txt")), "x\r\n");
}

} // namespace
