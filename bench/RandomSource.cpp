/*
 * Makes repeatable pseudo-random bytes and writes files with them, or with one chunk repeated,
 * through plain system calls. Both writers count down the bytes left and use the caller's chunk as
 * their only buffer. OutputFile owns the descriptor: Close reports a failure, while the destructor
 * closes silently when an exception cuts the writing short.
 */
#include "bench/RandomSource.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t RotateLeft(std::uint64_t x, int k) {
    // k has to lie between 1 and 63, since a shift by 64 is undefined.
    return (x << k) | (x >> (64 - k));
}

std::runtime_error SystemError(const std::string& what, const std::string& path) {
    return std::runtime_error(what + " " + path + ": " + std::strerror(errno));
}

} // namespace

RandomSource::RandomSource(std::uint64_t seed) {
    // Each call advances seed, so the four words differ. That also rules out an all-zero state,
    // which the generator could never leave.
    for (auto& word : state_)
        word = SplitMix64(seed);
}

std::uint64_t RandomSource::Next() {
    const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
    // Saved before state_[1] changes. The steps below use words already updated above them, so
    // their order is part of the generator.
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 45);
    return result;
}

void RandomSource::Fill(std::vector<unsigned char>& chunk) {
    std::size_t at = 0;
    for (; at + 8 <= chunk.size(); at += 8) {
        const std::uint64_t word = Next();
        std::memcpy(chunk.data() + at, &word, 8);
    }
    // The last 1 to 7 bytes come from one more word: a 13-byte chunk takes 8 bytes from the first
    // word and 5 from the second.
    if (at < chunk.size()) {
        const std::uint64_t word = Next();
        std::memcpy(chunk.data() + at, &word, chunk.size() - at);
    }
}

namespace {

class OutputFile {
public:
    explicit OutputFile(const std::string& path)
        : path_(path), fd_(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)) {
        if (fd_ < 0)
            throw SystemError("cannot create", path_);
    }
    ~OutputFile() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    // A copy would close the same descriptor twice.
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    void Write(const unsigned char* bytes, std::size_t count) {
        for (std::size_t done = 0; done < count;) {
            // write may take fewer bytes than it is offered, so the loop goes on from where it
            // stopped.
            const ssize_t written = ::write(fd_, bytes + done, count - done);
            if (written < 0)
                throw SystemError("cannot write", path_);
            done += static_cast<std::size_t>(written);
        }
    }
    void Close() {
        const int fd = fd_;
        // Cleared before the close, so the destructor does not close the descriptor again when
        // this throws.
        fd_ = -1;
        if (::close(fd) != 0)
            throw SystemError("cannot close", path_);
    }

private:
    std::string path_;
    int fd_;
};

// With 10 MiB left and a 4 MiB chunk the writers ask for 4, 4 and 2 MiB. An empty chunk would give
// 0 and the loops would never end.
std::size_t NextCount(std::int64_t left, const std::vector<unsigned char>& chunk) {
    return static_cast<std::size_t>(
        std::min<std::int64_t>(left, static_cast<std::int64_t>(chunk.size())));
}

} // namespace

void WriteRandomFile(const std::string& hostPath, std::int64_t size,
                     std::vector<unsigned char>& chunk) {
    OutputFile file(hostPath);
    RandomSource random(0x4D697A626FULL);
    for (std::int64_t left = size; left > 0;) {
        // Fills the whole chunk even when only part of it is written, and leaves random bytes in
        // it for the caller.
        random.Fill(chunk);
        const std::size_t count = NextCount(left, chunk);
        file.Write(chunk.data(), count);
        left -= static_cast<std::int64_t>(count);
    }
    file.Close();
}

void WriteRepeatedFile(const std::string& hostPath, std::int64_t size,
                       const std::vector<unsigned char>& chunk) {
    OutputFile file(hostPath);
    for (std::int64_t left = size; left > 0;) {
        const std::size_t count = NextCount(left, chunk);
        file.Write(chunk.data(), count);
        left -= static_cast<std::int64_t>(count);
    }
    file.Close();
}
