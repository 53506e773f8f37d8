#pragma once

#include <exception>
#include <string>

// Base of every error the platform raises; its text is what the default error box shows.
class Exception : public std::exception {
public:
    explicit Exception(std::string message);
    const char* what() const noexcept override;
    const std::string& Message() const { return message_; }

private:
    std::string message_;
};

// A failed file operation, carrying the Windows error code that the program's users know.
class EInOutError : public Exception {
public:
    explicit EInOutError(int errorCode);
    int ErrorCode() const { return errorCode_; }

    // "File not found", "File access denied", ... or "I/O error N".
    static std::string TextOf(int errorCode);

private:
    int errorCode_;
};

// Text that does not convert to the number asked for.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};
