#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "params/failures.h"
#include "params/file_system.h"
#include "sweep/sweep_lock.h"
#include "sweep/sweep_plan.h"

namespace velmor::sweep {

SweepLock::SweepLock(const std::filesystem::path& dir, const std::string& shownDir)
    : path_(SweepLockPath(dir)), handle_(-1) {
  const std::string name = file_system::CoreName(path_);
  // A holder that ends removes the file it locked: lock again until the file locked is the
  // one the name stands for.
  for (;;) {
    const int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) throw FileSystemFailure(errno, name);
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
    if (::fstat(fd, &held) == 0 && ::stat(path_.c_str(), &named) == 0 &&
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
