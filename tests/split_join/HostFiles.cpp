/*
 * Reads and patches files by host path, so that tests can compare what is on disk with what they
 * expect.
 */
#include "tests/split_join/HostFiles.h"

#include "tests/support/files/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

std::map<std::string, std::string> FolderContent(const std::string& hostFolder) {
    std::map<std::string, std::string> content;
    for (const fs::directory_entry& entry : fs::directory_iterator(hostFolder)) {
        // The kinds that must not be read are sorted out first: opening a pipe that has no writer
        // would block, and a device such as /dev/zero has no end.
        content[entry.path().filename().string()] = entry.is_directory() ? "<folder>"
                                                    : entry.is_fifo()    ? "<fifo>"
                                                    : entry.is_character_file()
                                                        ? "<device>"
                                                        : ReadHostFile(entry.path().string());
    }
    return content;
}

void WriteHostBytesAt(const std::string& hostPath, long long offset, const std::string& bytes) {
    // Opening with in as well as out keeps the existing bytes; out alone would truncate the file.
    // A missing file is not created and ends in the throw below.
    std::fstream file(hostPath, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(offset);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file) {
        throw std::runtime_error("cannot write into " + hostPath);
    }
}

std::string ReadHostTail(const std::string& hostPath, long long count) {
    std::ifstream file(hostPath, std::ios::binary);
    file.seekg(-count, std::ios::end);
    std::string bytes(static_cast<std::size_t>(count), '\0');
    file.read(bytes.data(), count);
    // A count larger than the file makes the seek fail, which also ends here.
    if (!file) {
        throw std::runtime_error("cannot read the end of " + hostPath);
    }
    return bytes;
}

long long HostFileSize(const std::string& hostPath) {
    return static_cast<long long>(fs::file_size(hostPath));
}
