#pragma once

#include <filesystem>
#include <string>

namespace velmor::sweep {

// Holds DIR.lock beside a sweep's directory for as long as the sweep works on it, so that a
// second sweep into the same directory is refused instead of one deleting the other's work.
// The system drops the lock when the process ends in any way; the file goes with the lock.
class SweepLock {
 public:
  // Throws SweepRefusal when another sweep holds it (naming `shownDir`), FileAccessError when
  // the lock file cannot be made.
  SweepLock(const std::filesystem::path& dir, const std::string& shownDir);
  ~SweepLock();
  SweepLock(const SweepLock&) = delete;
  SweepLock& operator=(const SweepLock&) = delete;

 private:
  std::filesystem::path path_;
  long long handle_;
};

// The lock file's name beside `dir`.
inline std::filesystem::path SweepLockPath(const std::filesystem::path& dir) {
  std::filesystem::path path = dir;
  path += ".lock";
  return path;
}

}  // namespace velmor::sweep
