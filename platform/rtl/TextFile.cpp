#include "platform/rtl/TextFile.h"

#include "platform/rtl/Drives.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/HostFileCalls.h"
#include "platform/rtl/WindowsErrors.h"

#include <algorithm>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::size_t kChunk = 65536;
constexpr char kTextEnd = 0x1A;

bool IsLineStop(char c) {
    return c == '\n' || c == '\r' || c == kTextEnd;
}

} // namespace

TextFile::~TextFile() {
    if (fd_ < 0) {
        return;
    }
    try {
        Close();
    } catch (const EInOutError&) {
        // A destructor cannot report; the descriptor is released all the same.
    }
}

void TextFile::Create(const std::string& path) {
    std::string host = ResolveFileToHost(path);
    // The new file is opened before Attach lets go of the old one, so a failure here leaves the
    // current file in use.
    Attach(CreateHostFile(host, O_WRONLY), host, true);
}

void TextFile::Open(const std::string& path) {
    std::string host = ResolveFileToHost(path);
    Attach(OpenExistingHostFile(host, O_RDONLY), host, false);
}

void TextFile::Attach(int fd, const std::string& hostPath, bool writing) {
    if (fd_ >= 0) {
        close(fd_);
    }
    fd_ = fd;
    hostPath_ = hostPath;
    writing_ = writing;
    buffer_.clear();
    readPos_ = 0;
    fileOffset_ = 0;
    atTextEnd_ = false;
}

void TextFile::Write(const std::string& text) {
    if (fd_ < 0) {
        throw EInOutError(WinError::FileNotOpen);
    }
    if (!writing_) {
        throw EInOutError(WinError::NotOpenForOutput);
    }
    buffer_ += text;
    if (buffer_.size() >= kChunk) {
        WriteAllToHostFile(fd_, buffer_.data(), buffer_.size(), hostPath_);
        buffer_.clear();
    }
}

void TextFile::WriteLineBreak() {
    Write("\r\n");
}

std::string TextFile::ReadLine(std::size_t limit) {
    if (fd_ < 0) {
        throw EInOutError(WinError::FileNotOpen);
    }
    if (writing_) {
        throw EInOutError(WinError::NotOpenForInput);
    }
    std::string line;
    while (!atTextEnd_ && line.size() < limit) {
        if (readPos_ == buffer_.size()) {
            const std::size_t wanted = std::min(kChunk, limit - line.size());
            buffer_.resize(wanted);
            readPos_ = 0;
            std::size_t got = 0;
            try {
                got = ReadWithinSize(fd_, buffer_.data(), wanted, fileOffset_, hostPath_);
            } catch (const EInOutError&) {
                buffer_.clear();
                throw;
            }
            buffer_.resize(got);
            fileOffset_ += static_cast<std::int64_t>(got);
            if (got == 0) {
                atTextEnd_ = true;
                break;
            }
        }
        const char* start = buffer_.data() + readPos_;
        std::size_t left = std::min(buffer_.size() - readPos_, limit - line.size());
        std::size_t span = 0;
        while (span < left && !IsLineStop(start[span])) {
            ++span;
        }
        line.append(start, span);
        readPos_ += span;
        if (span == left) {
            continue;
        }
        char stop = buffer_[readPos_];
        if (stop == kTextEnd) {
            atTextEnd_ = true;
            break;
        }
        ++readPos_;
        if (stop == '\n') {
            break;
        }
    }
    return line;
}

void TextFile::Close() {
    if (fd_ < 0) {
        throw EInOutError(WinError::FileNotOpen);
    }
    int fd = fd_;
    // Cleared before anything can throw, so a failed Close still leaves the object closed and the
    // destructor does not close the descriptor again.
    fd_ = -1;
    std::string pending;
    pending.swap(buffer_);
    if (writing_ && !pending.empty()) {
        try {
            WriteAllToHostFile(fd, pending.data(), pending.size(), hostPath_);
        } catch (const EInOutError&) {
            // The result of this close is ignored so that the caller gets the write error.
            close(fd);
            throw;
        }
    }
    CloseHostFile(fd, hostPath_);
}

bool TextFile::IsOpen() const {
    return fd_ >= 0;
}
