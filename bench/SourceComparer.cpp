/*
 * Compares a list of files, read as one stream, with the source file. Difference is led by the
 * outputs: it fills a block from the current file, reads as many bytes from the source and
 * compares the two, so the source position simply runs on from one file to the next. It returns at
 * the first mismatch, while a file that cannot be opened or read raises an exception instead.
 */
#include "bench/SourceComparer.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace {

class ReadFile {
public:
    explicit ReadFile(const std::string& path)
        : path_(path), fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
        if (fd_ < 0)
            throw std::runtime_error("cannot open " + path + ": " + std::strerror(errno));
    }
    // Runs only for an object whose constructor finished, so the descriptor is open here.
    ~ReadFile() { ::close(fd_); }
    ReadFile(const ReadFile&) = delete;
    ReadFile& operator=(const ReadFile&) = delete;

    // Fills as much of buffer as the file still holds; 0 at its end.
    std::size_t Fill(unsigned char* buffer, std::size_t count) {
        std::size_t done = 0;
        // read may return less than asked before the end of the file. Looping makes a short count
        // mean the end, which Difference relies on.
        while (done < count) {
            const ssize_t got = ::read(fd_, buffer + done, count - done);
            if (got < 0)
                throw std::runtime_error("cannot read " + path_ + ": " + std::strerror(errno));
            if (got == 0)
                break;
            done += static_cast<std::size_t>(got);
        }
        return done;
    }

private:
    std::string path_;
    int fd_;
};

} // namespace

SourceComparer::SourceComparer(std::string sourcePath, std::size_t bufferSize)
    : sourcePath_(std::move(sourcePath)), sourceBuffer_(bufferSize), outputBuffer_(bufferSize) {}

void SourceComparer::ReadSource() {
    ReadFile source(sourcePath_);
    while (source.Fill(sourceBuffer_.data(), sourceBuffer_.size()) > 0) {
    }
}

std::string SourceComparer::Difference(const std::vector<std::string>& files) {
    ReadFile source(sourcePath_);
    std::int64_t offset = 0;
    for (const auto& file : files) {
        ReadFile output(file);
        for (;;) {
            const std::size_t got = output.Fill(outputBuffer_.data(), outputBuffer_.size());
            if (got == 0)
                break;
            // got never exceeds the source buffer, as both buffers have the same size.
            const std::size_t expected = source.Fill(sourceBuffer_.data(), got);
            // With a 10-byte source and files of 4, 4 and 3 bytes, the third block finds only 2
            // source bytes, and the reported offset is 8 + 2 = 10.
            if (expected < got)
                return file + " runs past the source's end at offset " +
                       std::to_string(offset + static_cast<std::int64_t>(expected));
            if (std::memcmp(sourceBuffer_.data(), outputBuffer_.data(), got) != 0) {
                std::size_t at = 0;
                // Needs no bound, because memcmp has already found a difference within the block.
                while (sourceBuffer_[at] == outputBuffer_[at])
                    ++at;
                return file + " differs from the source at offset " +
                       std::to_string(offset + static_cast<std::int64_t>(at));
            }
            offset += static_cast<std::int64_t>(got);
        }
    }
    // One more byte from the source shows that the files ended too early. An empty list therefore
    // matches only an empty source.
    if (source.Fill(sourceBuffer_.data(), 1) != 0)
        return "the outputs end at offset " + std::to_string(offset) + ", before the source";
    return {};
}
