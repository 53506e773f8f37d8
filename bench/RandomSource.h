#pragma once

#include <cstdint>
#include <string>
#include <vector>

// xoshiro256** seeded through splitmix64: fast enough to fill a gigabyte in a fraction of a
// second, and the same seed gives the same bytes on every run.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed);
    std::uint64_t Next();
    void Fill(std::vector<unsigned char>& chunk);

private:
    std::uint64_t state_[4];
};

// Writes size random bytes to a new host file, one chunk at a time through chunk, so the
// benchmark never holds the whole source in memory.
void WriteRandomFile(const std::string& hostPath, std::int64_t size,
                     std::vector<unsigned char>& chunk);
// Writes chunk over and over until size bytes stand in a new host file.
void WriteRepeatedFile(const std::string& hostPath, std::int64_t size,
                       const std::vector<unsigned char>& chunk);
