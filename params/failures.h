#pragma once

#include <stdexcept>
#include <string>
#include <system_error>

namespace velmor {

// A text that is no number of the wanted kind, or a real beyond the range of its type.
class ConversionError : public std::runtime_error {
 public:
  explicit ConversionError(const std::string& message) : std::runtime_error(message) {}
};

// A parameter file that could not be opened, read, written or closed.
// Code 106 is a bad number in a formatted file; the others are file-system failures.
class FileAccessError : public std::runtime_error {
 public:
  explicit FileAccessError(int code);
  FileAccessError(int code, const std::string& message);
  int code() const { return code_; }

 private:
  int code_;
};

// The message belonging to a failure code: "File not found", "I/O error 28", ...
std::string FileAccessMessage(int code);

// The failure code for a system error number (errno; on Windows GetLastError) seen while
// working on `path`.
int FileAccessCode(int systemError, const std::string& path);

// The failure for a system error number seen while working on `path`. A number without a named
// failure reads "I/O error N" with its own number, also where N equals a named code.
FileAccessError FileSystemFailure(int systemError, const std::string& path);

// The failure for an error of the standard library's file system functions.
FileAccessError FileSystemFailure(const std::error_code& error, const std::string& path);

// The text the error box shows: the message, with a full stop appended when its last
// character sorts after '.'.
std::string ErrorBoxText(const std::string& message);

}  // namespace velmor
