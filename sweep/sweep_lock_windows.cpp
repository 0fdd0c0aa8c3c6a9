#include <windows.h>

#include "params/failures.h"
#include "params/file_system.h"
#include "sweep/sweep_lock.h"
#include "sweep/sweep_plan.h"

namespace velmor::sweep {

// A file opened without sharing is the lock: a second open fails until the first handle is
// closed, and the system deletes it then.
SweepLock::SweepLock(const std::filesystem::path& dir, const std::string& shownDir)
    : path_(SweepLockPath(dir)), handle_(-1) {
  const HANDLE file =
      ::CreateFileW(path_.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD error = ::GetLastError();
    const std::string name = file_system::CoreName(path_);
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
