#include <windows.h>

#include "params/failures.h"
#include "params/file_system.h"
#include "sweep/sweep_failure.h"
#include "sweep/sweep_lock.h"

namespace velmor::sweep {

// A file opened without sharing is the lock: a second open fails until the first handle is
// closed, and the system deletes it then. A link (a reparse point) in its place is refused, and
// never followed.
SweepLock::SweepLock(const std::filesystem::path& dir, const std::string& shownDir)
    : path_(SweepLockPath(dir)), handle_(-1) {
  const std::string name = file_system::CoreName(path_);
  const DWORD attributes = ::GetFileAttributesW(path_.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES &&
      (attributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY))) {
    throw SweepRefusal("'" + name + "' is a link, not the lock of a sweep of '" + shownDir +
                       "': remove it, or choose another --out");
  }
  const HANDLE file = ::CreateFileW(
      path_.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
      FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD error = ::GetLastError();
    if (error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED) {
      throw SweepRefusal("another sweep is writing '" + shownDir + "' (it holds " + name +
                         "): wait for it to end, or choose another --out");
    }
    throw FileSystemFailure(static_cast<int>(error), name);
  }
  handle_ = reinterpret_cast<long long>(file);
}

SweepLock::~SweepLock() {
  ::CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

}  // namespace velmor::sweep
