#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "params/failures.h"
#include "params/file_system.h"
#include "sweep/sweep_failure.h"
#include "sweep/sweep_lock.h"

namespace velmor::sweep {

namespace {

// The lock file, made new or, where a holder that was killed left it, opened as it is; never
// through a symbolic link. -1 when the name vanished meanwhile.
int OpenLockFile(const std::string& name, const std::string& shownDir) {
  const int made = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (made >= 0 || errno != EEXIST) {
    if (made < 0) throw FileSystemFailure(errno, name);
    return made;
  }
  const int fd = ::open(name.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
  struct stat held;
  const bool link = fd < 0 && errno == ELOOP;
  if (link || (fd >= 0 && ::fstat(fd, &held) == 0 && !S_ISREG(held.st_mode))) {
    if (fd >= 0) ::close(fd);
    throw SweepRefusal("'" + name + "' is " + (link ? "a symbolic link" : "no plain file") +
                       ", not the lock of a sweep of '" + shownDir +
                       "': remove it, or choose another --out");
  }
  if (fd < 0 && errno != ENOENT) throw FileSystemFailure(errno, name);
  return fd;
}

}  // namespace

SweepLock::SweepLock(const std::filesystem::path& dir, const std::string& shownDir)
    : path_(SweepLockPath(dir)), handle_(-1) {
  const std::string name = file_system::CoreName(path_);
  // A holder that ends removes the file it locked: lock again until the file locked is the
  // one the name stands for.
  for (;;) {
    const int fd = OpenLockFile(name, shownDir);
    if (fd < 0) continue;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      ::close(fd);
      if (error == EWOULDBLOCK) {
        throw SweepRefusal("another sweep is writing '" + shownDir + "' (it holds " + name +
                           "): wait for it to end, or choose another --out");
      }
      throw FileSystemFailure(error, name);
    }
    struct stat held, named;
    if (::fstat(fd, &held) == 0 && ::lstat(path_.c_str(), &named) == 0 &&
        held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
      handle_ = fd;
      return;
    }
    ::close(fd);
  }
}

SweepLock::~SweepLock() {
  ::unlink(path_.c_str());
  ::close(static_cast<int>(handle_));
}

}  // namespace velmor::sweep
