#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Checks outputs byte for byte against the source. Its two buffers are allocated once, up
// front, so checking between timed runs does not move the peak memory figure.
class SourceComparer {
public:
    SourceComparer(std::string sourcePath, std::size_t bufferSize);

    // Empty when the files, read one after another, hold exactly the source's bytes;
    // otherwise what differs.
    std::string Difference(const std::vector<std::string>& files);
    // Reads the whole source once, to bring it into the page cache.
    void ReadSource();

private:
    std::string sourcePath_;
    std::vector<unsigned char> sourceBuffer_;
    std::vector<unsigned char> outputBuffer_;
};
