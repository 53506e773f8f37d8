/*
 * Holds the text of the platform's exceptions and turns an error code into English words. The text
 * is built once, at construction, so what() hands out stored characters.
 */
#include "platform/rtl/Exceptions.h"

#include "platform/rtl/WindowsErrors.h"

#include <utility>

Exception::Exception(std::string message) : message_(std::move(message)) {}

const char* Exception::what() const noexcept {
    return message_.c_str();
}

// The base is built before errorCode_ is set, so TextOf works from its argument alone and is
// static.
EInOutError::EInOutError(int errorCode) : Exception(TextOf(errorCode)), errorCode_(errorCode) {}

std::string EInOutError::TextOf(int errorCode) {
    switch (errorCode) {
    case WinError::FileNotFound:
        return "File not found";
    case WinError::PathNotFound:
        return "Invalid filename";
    case WinError::TooManyOpenFiles:
        return "Too many open files";
    case WinError::AccessDenied:
        return "File access denied";
    case WinError::ReadBeyondEnd:
        return "Read beyond end of file";
    case WinError::DiskWriteShort:
        return "Disk full";
    case WinError::InvalidNumericInput:
        return "Invalid numeric input";
    default:
        // The number stays in the text so that codes without wording of their own can be told
        // apart.
        return "I/O error " + std::to_string(errorCode);
    }
}
