#pragma once

#include <stdexcept>
#include <string>
#include <system_error>

namespace velmor {

// A text that is no number of the wanted kind, or a real beyond the range of its type.
class ConversionError : public std::runtime_error {
 public:
  explicit ConversionError(const std::string& message)
      : std::runtime_error(message), message_(message) {}
  // `value`: the text that did not convert, as the message quotes it.
  ConversionError(const std::string& message, const std::string& value)
      : std::runtime_error(message), message_(message), value_(value) {}

  // The whole message, also past a NUL inside the quoted value, where what() ends.
  const std::string& message() const { return message_; }
  const std::string& value() const { return value_; }
  // The file whose value did not convert, where the caller knows it; empty otherwise.
  const std::string& path() const { return path_; }
  void SetPath(const std::string& path) { path_ = path; }

 private:
  std::string message_;
  std::string value_;
  std::string path_;
};

// A real beyond the range of a double. Told apart from the other conversion failures because
// a freeform value that overflows with '.' is reported as such under any separator.
class OverflowError : public ConversionError {
 public:
  OverflowError() : ConversionError("Floating point overflow") {}
};

// What a command says, after its program's name, when memory runs out under it.
inline constexpr char kNotEnoughMemoryText[] = "there is not enough memory for this command";

// The failure codes with a message of their own. Any other code is the system's error number
// and reads "I/O error N".
enum FailureCode : int {
  kFileNotFound = 2,
  kInvalidFilename = 3,
  kTooManyOpenFiles = 4,
  kFileAccessDenied = 5,
  kInvalidNumericInput = 106,  // a bad number in a formatted file
  // A parameter file that is no regular file: a directory, or a device, pipe or socket, which
  // may never end or block the reader. Below 0, so no system number means it.
  kIsDirectory = -1001,
  kNotRegularFile = -1002,
};

// A parameter file that could not be opened, read, written or closed, or a formatted file
// with a bad number.
class FileAccessError : public std::runtime_error {
 public:
  explicit FileAccessError(int code);
  FileAccessError(int code, const std::string& message);
  int code() const { return code_; }
  // The file the failure is about, as its name was given; empty when not known.
  const std::string& path() const { return path_; }
  void SetPath(const std::string& path) { path_ = path; }
  // What the message leaves out, where it is known: the directory that an "Invalid filename"
  // lacks, the system's own words for an "I/O error N". Empty otherwise.
  const std::string& detail() const { return detail_; }
  void SetDetail(const std::string& detail) { detail_ = detail; }

 private:
  int code_;
  std::string path_;
  std::string detail_;
};

// The message followed by its detail, if any: "Invalid filename: no directory input".
std::string DetailedMessage(const FileAccessError& failure);

// The message belonging to a failure code: "File not found", "I/O error 28", ...
std::string FileAccessMessage(int code);

// The failure for a system error number seen while working on `path`. A number without a named
// failure reads "I/O error N" with its own number, also where N equals a named code, since
// system numbers clash with the codes (EIO is 5, "File access denied").
FileAccessError FileSystemFailure(int systemError, const std::string& path);

// The failure for an error of the standard library's file system functions.
FileAccessError FileSystemFailure(const std::error_code& error, const std::string& path);

// The refusal of `path` as a parameter file: a directory, or another file that is not regular.
FileAccessError NotRegularFile(bool directory, const std::string& path);

// A failure's message as the error box and the companion show it: a full stop is appended
// when the last character sorts after '.', so that a message ending in a letter or a digit reads
// as a sentence while one that ends in '.', '!', ')' or a quote keeps its own end.
std::string FailureText(const std::string& message);

}  // namespace velmor
