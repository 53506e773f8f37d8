#pragma once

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
    // 0x1A or the end of the file also ends it; no length limit. Moves past the line.
    std::string ReadLine();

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
    bool atTextEnd_ = false;
    std::string hostPath_;
};
