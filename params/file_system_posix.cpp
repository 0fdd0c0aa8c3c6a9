#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "params/failures.h"
#include "params/file_system.h"
#include "params/file_write_fault.h"
#include "params/path_split.h"

namespace velmor::file_system {

namespace {

[[noreturn]] void Fail(int errnoValue, const std::string& path) {
  throw FileSystemFailure(errnoValue, path);
}

}  // namespace

// ---- reading ----

namespace {

int OpenReadOnly(const std::string& path, int flags) {
  int fd;
  do {
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | flags);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) Fail(errno, path);
  return fd;
}

void RefuseUnlessRegular(const struct stat& info, const std::string& path) {
  if (!S_ISREG(info.st_mode)) throw NotRegularFile(S_ISDIR(info.st_mode), path);
}

}  // namespace

Handle OpenForReading(const std::string& path) {
  // A device such as /dev/zero never ends and a pipe's open waits for a writer: such a file
  // is refused before it is opened, and again once open, should it have been swapped since.
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0) RefuseUnlessRegular(info, path);
  const int fd = OpenReadOnly(path, O_NONBLOCK);
  if (::fstat(fd, &info) != 0) {
    const int error = errno;
    ::close(fd);
    Fail(error, path);
  }
  if (!S_ISREG(info.st_mode)) {
    ::close(fd);
    RefuseUnlessRegular(info, path);
  }
  // Reads of a regular file block as ever.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) static_cast<void>(::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK));
  return fd;
}

Handle OpenAnyForReading(const std::string& path) {
  return OpenReadOnly(path, 0);
}

std::size_t ReadSome(Handle file, char* destination, std::size_t capacity,
                     const std::string& path) {
  ssize_t count;
  do {
    count = ::read(static_cast<int>(file), destination, capacity);
  } while (count < 0 && errno == EINTR);
  if (count < 0) Fail(errno, path);
  return static_cast<std::size_t>(count);
}

void Seek(Handle file, std::uint64_t offset, const std::string& path) {
  if (::lseek(static_cast<int>(file), static_cast<off_t>(offset), SEEK_SET) < 0) Fail(errno, path);
}

std::size_t SizeHint(Handle file) {
  struct stat info {};
  if (::fstat(static_cast<int>(file), &info) != 0 || !S_ISREG(info.st_mode)) return 0;
  return static_cast<std::size_t>(info.st_size);
}

void Close(Handle file, const std::string& path) {
  if (::close(static_cast<int>(file)) != 0 && errno != EINTR) Fail(errno, path);
}

void CloseQuietly(Handle file) {
  ::close(static_cast<int>(file));
}

// ---- names and failures ----

std::optional<int> NamedFailure(int systemError, const std::string& path) {
  return NamedErrnoFailure(systemError, path);
}

bool HeldOpenElsewhere(int) {
  return false;
}

std::filesystem::path NativePath(const std::string& name) {
  return std::filesystem::path(name);
}

std::string CoreName(const std::filesystem::path& path) {
  return path.string();
}

void ClearStreamError() {
  errno = 0;
}

FileAccessError StreamWriteFailure() {
  return FileSystemFailure(errno != 0 ? errno : EIO, "");
}

// ---- replacing ----

namespace {

using file_write_fault::Step;

// The file that `path` finally names when it is a symbolic link (or a chain of them), so
// that a save replaces that file and keeps the link.
std::string ResolveLinks(const std::string& path) {
  std::string current = path;
  for (int hops = 0;; ++hops) {
    struct stat info {};
    if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
    if (hops == 40) Fail(ELOOP, path);
    std::string target(static_cast<std::size_t>(info.st_size) + 256, '\0');
    const ssize_t length = ::readlink(current.c_str(), target.data(), target.size());
    if (length < 0) Fail(errno, path);
    target.resize(static_cast<std::size_t>(length));
    if (target.empty()) Fail(ENOENT, path);
    if (target.front() != '/') target = JoinPath(DirectoryOf(current), target, PathStyle::Posix);
    current = target;
  }
}

// Fails like the system call would when a test has injected a fault at `step`.
void CheckInjected(Step step, const std::string& path) {
  if (const int injected = file_write_fault::InjectedAt(step)) Fail(injected, path);
}

void WriteAll(int fd, std::string_view content, const std::string& path) {
  while (!content.empty()) {
    CheckInjected(Step::Write, path);
    const ssize_t count = ::write(fd, content.data(), std::min(content.size(), kWriteChunk));
    if (count < 0) {
      if (errno == EINTR) continue;
      Fail(errno, path);
    }
    content.remove_prefix(static_cast<std::size_t>(count));
  }
}

// Closes a descriptor on every path out of a write.
class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int get() const { return fd_; }
  void Reset(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }
  // The close of a written file can report a failed write-back: that is a failed save.
  void Close(const std::string& path) {
    CheckInjected(Step::Close, path);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR) Fail(errno, path);
  }

 private:
  int fd_ = -1;
};

// A new file beside `target` under a random name, removed again unless it was renamed
// over the target.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::string& target) {
    const std::string_view directory = DirectoryOf(target, PathStyle::Posix);
    // Short enough for any name limit, whatever the target's name.
    const std::string stem(NameOf(target, PathStyle::Posix).substr(0, 120));
    CheckInjected(Step::Create, target);
    for (int attempt = 0; attempt < 100; ++attempt) {
      name_ = JoinPath(directory, "." + stem + ".velmor-" + RandomSuffix(), PathStyle::Posix);
      // O_EXCL: a file of that name that someone else made is never ours to fill.
      file_.Reset(::open(name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
      if (file_.get() >= 0 || errno != EEXIST) break;
    }
    if (file_.get() < 0) {
      name_.clear();
      Fail(errno, target);
    }
  }
  ~TemporaryFile() {
    file_.Reset(-1);
    if (!name_.empty()) ::unlink(name_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  int fd() const { return file_.get(); }
  void Close(const std::string& target) { file_.Close(target); }
  void RenameOver(const std::string& target) {
    CheckInjected(Step::Rename, target);
    if (::rename(name_.c_str(), target.c_str()) != 0) Fail(errno, target);
    name_.clear();
  }

 private:
  std::string name_;
  Descriptor file_;
};

void SyncDirectoryOf(const std::string& target) {
  const std::string_view part = DirectoryOf(target, PathStyle::Posix);
  const std::string directory = part.empty() ? "." : std::string(part);
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  // Makes the rename durable; the content itself is already on disk, so a failure here
  // changes nothing the user can act on.
  static_cast<void>(::fsync(fd));
  ::close(fd);
}

void ReplaceRegular(const std::string& target, const struct stat* previous,
                    std::string_view content) {
  // Replacing by rename would get past a file the user may not write: refuse as opening would.
  if (previous && ::access(target.c_str(), W_OK) != 0) Fail(errno, target);
  TemporaryFile file(target);
  if (previous) {
    if (::fchmod(file.fd(), previous->st_mode & 07777) != 0) Fail(errno, target);
    if ((previous->st_uid != ::geteuid() || previous->st_gid != ::getegid()) &&
        ::fchown(file.fd(), previous->st_uid, previous->st_gid) != 0) {
      // Not ours to give away: the new file keeps the writer as its owner.
    }
  }
  WriteAll(file.fd(), content, target);
  CheckInjected(Step::Sync, target);
  if (::fsync(file.fd()) != 0) Fail(errno, target);
  file.Close(target);
  file.RenameOver(target);
  SyncDirectoryOf(target);
}

}  // namespace

void ReplaceContent(const std::string& path, std::string_view content) {
  const std::string target = ResolveLinks(path);
  // An empty name is no file name at all, as the system's open reports it.
  if (target.empty()) Fail(ENOENT, path);
  if (target.back() == '/') throw NotRegularFile(true, path);
  struct stat info {};
  if (::stat(target.c_str(), &info) != 0) {
    if (errno != ENOENT) Fail(errno, target);
    ReplaceRegular(target, nullptr, content);
    return;
  }
  // Renaming over a device or a pipe would replace its node, and writing into it would send a
  // parameter file to the device: neither is a save.
  RefuseUnlessRegular(info, target);
  ReplaceRegular(target, &info, content);
}

void WriteNewFile(const std::string& path, std::string_view content) {
  // O_EXCL: never through a file or link that is there already.
  Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  if (file.get() < 0) Fail(errno, path);
  WriteAll(file.get(), content, path);
  file.Close(path);
}

}  // namespace velmor::file_system
