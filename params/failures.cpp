#include "params/failures.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "params/file_system.h"
#include "params/path_split.h"

namespace velmor {

FileAccessError::FileAccessError(int code)
    : std::runtime_error(FileAccessMessage(code)), code_(code) {}

// Takes the message as given, whatever the code. UnnamedFailure needs this: the other constructor
// would turn number 5 into "File access denied".
FileAccessError::FileAccessError(int code, const std::string& message)
    : std::runtime_error(message), code_(code) {}

std::string FileAccessMessage(int code) {
  switch (code) {
    case kFileNotFound:
      return "File not found";
    case kInvalidFilename:
      return "Invalid filename";
    case kTooManyOpenFiles:
      return "Too many open files";
    case kFileAccessDenied:
      return "File access denied";
    case kInvalidNumericInput:
      return "Invalid numeric input";
    case kIsDirectory:
      return "Is a directory, not a file";
    case kNotRegularFile:
      return "Not a regular file";
    default:
      return "I/O error " + std::to_string(code);
  }
}

namespace {

// The directory that would hold `path`: "." for a bare name, the root for a name in it.
std::string ParentOf(std::string path) {
  while (path.size() > 1 && SplitPath(path).nameBegin == path.size()) path.pop_back();
  // Trailing separators are gone by now, so "input/sub/" is split as "input/sub" and yields
  // "input".
  const PathSplit split = SplitPath(path);
  if (split.nameBegin == 0) return ".";
  return path.substr(0, split.directoryEnd);
}

bool IsDirectory(const std::string& path) {
  // An error counts as "no directory", so NamedErrnoFailure then answers kInvalidFilename.
  std::error_code ignored;
  return std::filesystem::is_directory(file_system::NativePath(path), ignored);
}

FileAccessError UnnamedFailure(int number) {
  // Linux numbers clash with the named codes (EIO is 5): name the system's failure instead.
  return FileAccessError(number, "I/O error " + std::to_string(number));
}

}  // namespace

std::optional<int> file_system::NamedErrnoFailure(int errnoValue, const std::string& path) {
  switch (errnoValue) {
    case ENOENT:
      // A missing file in a directory that exists is "not found"; a path through a
      // directory that is not there is no valid file name at all.
      if (path.empty()) return kInvalidFilename;
      return IsDirectory(ParentOf(path)) ? kFileNotFound : kInvalidFilename;
    case ENOTDIR:
      return kInvalidFilename;
    case EMFILE:
    case ENFILE:
      return kTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
      return kFileAccessDenied;
    default:
      return std::nullopt;
  }
}

namespace {

// Which directory on the way to `path` is missing or no directory, where one is.
std::string MissingDirectory(const std::string& path) {
  if (path.empty()) return {};
  const std::string parent = ParentOf(path);
  std::error_code error;
  const std::filesystem::file_status status =
      std::filesystem::status(file_system::NativePath(parent), error);
  // These tests read the status already fetched, so they all judge the same moment. Only the
  // immediate parent is examined: for "a/b/c" with "a" missing, the text names "a/b".
  if (std::filesystem::is_directory(status)) return {};
  if (std::filesystem::exists(status)) return parent + " is not a directory";
  if (status.type() == std::filesystem::file_type::not_found) {
    return "the directory " + parent + " does not exist";
  }
  // The status could not be determined, for instance for lack of permission, so no directory is
  // blamed.
  return {};
}

FileAccessError Named(int code, const std::string& path) {
  FileAccessError failure(code);
  failure.SetPath(path);
  if (code == kInvalidFilename) failure.SetDetail(MissingDirectory(path));
  return failure;
}

FileAccessError Unnamed(const std::error_code& error, const std::string& path) {
  FileAccessError failure = UnnamedFailure(error.value());
  failure.SetPath(path);
  // The system's words say more than its number.
  failure.SetDetail(error.message());
  return failure;
}

}  // namespace

FileAccessError FileSystemFailure(int systemError, const std::string& path) {
  if (const auto code = file_system::NamedFailure(systemError, path)) return Named(*code, path);
  return Unnamed(std::error_code(systemError, std::system_category()), path);
}

FileAccessError FileSystemFailure(const std::error_code& error, const std::string& path) {
  // A number means something only within its category: system numbers go through the platform's
  // own table, while others are read as errno values.
  if (error.category() == std::system_category()) return FileSystemFailure(error.value(), path);
  if (const auto code = file_system::NamedErrnoFailure(error.value(), path)) {
    return Named(*code, path);
  }
  return Unnamed(error, path);
}

std::string DetailedMessage(const FileAccessError& failure) {
  if (failure.detail().empty()) return failure.what();
  return failure.what() + std::string(": ") + failure.detail();
}

FileAccessError NotRegularFile(bool directory, const std::string& path) {
  FileAccessError failure(directory ? kIsDirectory : kNotRegularFile);
  failure.SetPath(path);
  return failure;
}

std::string FailureText(const std::string& message) {
  // The cast makes bytes above 127, as in UTF-8 text, sort after '.' even where char is signed.
  // "File not found" ends in 'd' (100, above 46) and gains a full stop; a final ')' (41) does not.
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
    return message + ".";
  }
  return message;
}

}  // namespace velmor
