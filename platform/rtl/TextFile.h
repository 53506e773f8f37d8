#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// A text file written and read by lines; line breaks are CR LF. Opens as BinaryFile does.
// The destructor closes.
class TextFile {
public:
    TextFile() = default;
    ~TextFile();
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    // Created anew for writing, replacing an existing file; a read-only one fails with 5.
    void Create(const std::string& path);
    // An existing file, for reading.
    void Open(const std::string& path);

    void Write(const std::string& text);
    void WriteLineBreak();

    // The next line: bytes up to LF, a CR just before it dropped, a lone CR dropped;
    // 0x1A or the end of the file also ends it, and so does its limit-th byte, after which
    // nothing more of the file is read. Moves past the line. The file is read no further
    // than the size it reports.
    std::string ReadLine(std::size_t limit = std::string::npos);

    // Writes out what is buffered; raises EInOutError on failure.
    void Close();
    bool IsOpen() const;

private:
    // Takes an opened descriptor in place of the one held, if any.
    void Attach(int fd, const std::string& hostPath, bool writing);

    int fd_ = -1;
    bool writing_ = false;
    std::string buffer_;
    std::size_t readPos_ = 0;
    std::int64_t fileOffset_ = 0;
    bool atTextEnd_ = false;
    std::string hostPath_;
};
