#include "params/failures.h"

#include <sys/stat.h>
#include <cerrno>

namespace velmor {

FileAccessError::FileAccessError(int code)
    : std::runtime_error(FileAccessMessage(code)), code_(code) {}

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
    default:
      return "I/O error " + std::to_string(code);
  }
}

namespace {

// The directory that would hold `path`: "." for a bare name, "/" for a name at the root.
std::string ParentOf(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool IsDirectory(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

int FileAccessCode(int errnoValue, const std::string& path) {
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
      return errnoValue;
  }
}

FileAccessError FileSystemFailure(int errnoValue, const std::string& path) {
  const int code = FileAccessCode(errnoValue, path);
  if (code != errnoValue || errnoValue == ENOENT) return FileAccessError(code);
  // Linux numbers clash with the named codes (EIO is 5): name the system's failure instead.
  return FileAccessError(errnoValue, "I/O error " + std::to_string(errnoValue));
}

std::string FailureText(const std::string& message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
    return message + ".";
  }
  return message;
}

}  // namespace velmor
