#pragma once
// The error classes of the program. Every failure is raised as an exception that carries a
// message text; the application object shows that text in its error box. ClassName() names
// the class in the start-up failure box ("Exception", "EFOpenError", ...).

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace huebox {

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    virtual const char* ClassName() const noexcept { return "Exception"; }
    std::string Message() const { return what(); }
};

#define HUEBOX_DECLARE_EXCEPTION(Name, Base)                                   \
    class Name : public Base {                                                  \
    public:                                                                     \
        using Base::Base;                                                       \
        const char* ClassName() const noexcept override { return #Name; }       \
    }

// Streams and files.
HUEBOX_DECLARE_EXCEPTION(EStreamError, Exception);
HUEBOX_DECLARE_EXCEPTION(EFOpenError, EStreamError);    // "Cannot open file %s"
HUEBOX_DECLARE_EXCEPTION(EFCreateError, EStreamError);  // "Cannot create file %s"
HUEBOX_DECLARE_EXCEPTION(EReadError, EStreamError);     // "Stream read error"
HUEBOX_DECLARE_EXCEPTION(EWriteError, EStreamError);    // "Stream write error"
// Window descriptions that cannot be read or written.
HUEBOX_DECLARE_EXCEPTION(EDescriptionError, Exception);
// Profile (placement) files that cannot be written.
HUEBOX_DECLARE_EXCEPTION(EIniFileException, Exception); // "Unable to write to %s"

// The fixed message texts, defined once.
inline std::string CannotOpenFileMessage(const std::string& path) { return "Cannot open file " + path; }
inline std::string CannotCreateFileMessage(const std::string& path) { return "Cannot create file " + path; }
inline constexpr const char* kStreamReadError = "Stream read error";
inline constexpr const char* kStreamWriteError = "Stream write error";
// "Stream write error: <path>: <the system's reason>", for a write that the user has to act on.
inline std::string StreamWriteErrorMessage(const std::string& path, int systemError)
{
    return std::string(kStreamWriteError) + ": " + path + ": " + std::strerror(systemError ? systemError : EIO);
}

} // namespace huebox
