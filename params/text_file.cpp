#include "text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

#include "failures.h"
#include "file_write_fault.h"
#include "params/line_ends.h"
#include "text_file_reader.h"

namespace velmor {

namespace {

constexpr char kCtrlZ = 26;
// Writes go out in pieces of this size, so a failure can come part-way through a file.
constexpr std::size_t kWriteChunk = 1 << 20;

[[noreturn]] void Fail(int errnoValue, const std::string& path) {
  throw FileSystemFailure(errnoValue, path);
}

}  // namespace

// ---- reading ----

TextFileReader::TextFileReader(const std::string& path) : path_(path) {
  do {
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  } while (fd_ < 0 && errno == EINTR);
  if (fd_ < 0) Fail(errno, path_);
}

TextFileReader::~TextFileReader() {
  if (fd_ >= 0) ::close(fd_);
}

std::size_t TextFileReader::Read(char* destination, std::size_t capacity) {
  if (atEnd_ || capacity == 0) return 0;
  ssize_t count;
  do {
    count = ::read(fd_, destination, capacity);
  } while (count < 0 && errno == EINTR);
  if (count < 0) Fail(errno, path_);
  if (count == 0) {
    atEnd_ = true;
    return 0;
  }
  const auto size = static_cast<std::size_t>(count);
  if (const void* stop = std::memchr(destination, kCtrlZ, size)) {
    atEnd_ = true;
    return static_cast<std::size_t>(static_cast<const char*>(stop) - destination);
  }
  return size;
}

std::size_t TextFileReader::SizeHint() const {
  struct stat info {};
  if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) return 0;
  return static_cast<std::size_t>(info.st_size);
}

void TextFileReader::Close() {
  const int fd = fd_;
  fd_ = -1;
  if (fd >= 0 && ::close(fd) != 0 && errno != EINTR) Fail(errno, path_);
}

std::string ReadTextFile(const std::string& path) {
  TextFileReader file(path);
  std::string content;
  // One block more than the size, so that the end is seen without growing.
  std::size_t room = file.SizeHint() + TextFileReader::kBlockSize;
  content.resize(room);
  std::size_t used = 0;
  for (;;) {
    if (used == content.size()) content.resize(content.size() * 2);
    const std::size_t count = file.Read(content.data() + used, content.size() - used);
    if (count == 0) break;
    used += count;
  }
  file.Close();
  content.resize(used);
  return content;
}

std::vector<std::string_view> SplitLines(std::string_view content) {
  std::vector<std::string_view> lines;
  const char* at = content.data();
  const char* const end = at + content.size();
  while (at != end) {
    const char* const stop = FindLineEnd(at, end);
    lines.emplace_back(at, static_cast<std::size_t>(stop - at));
    if (stop == end) break;
    at = stop + 1;
    if (*stop == '\r' && at != end && *at == '\n') ++at;
  }
  if (lines.empty()) lines.emplace_back();
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::size_t size = 0;
  for (const auto& line : lines) size += line.size() + 2;
  std::string text;
  text.reserve(size);
  for (const auto& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

// ---- replacing ----

namespace file_write_fault {

namespace {
Hook& Installed() {
  static Hook hook;
  return hook;
}
}  // namespace

void Set(Hook hook) {
  Installed() = std::move(hook);
}

int InjectedAt(Step step) {
  const Hook& hook = Installed();
  return hook ? hook(step) : 0;
}

}  // namespace file_write_fault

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
    if (target.front() != '/') {
      const auto slash = current.find_last_of('/');
      if (slash != std::string::npos) target = current.substr(0, slash + 1) + target;
    }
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

// Devices and the like are written where they are: renaming over them would replace the
// device node itself.
void WriteInPlace(const std::string& target, std::string_view content) {
  Descriptor file(::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
  if (file.get() < 0) Fail(errno, target);
  WriteAll(file.get(), content, target);
  file.Close(target);
}

std::string RandomSuffix() {
  std::random_device device;
  const auto value = (static_cast<unsigned long long>(device()) << 32) | device();
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", value);
  return text;
}

// A new file beside `target` under a random name, removed again unless it was renamed
// over the target.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::string& target) {
    const auto slash = target.find_last_of('/');
    const std::string directory = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    // Short enough for any name limit, whatever the target's name.
    const std::string stem = target.substr(slash == std::string::npos ? 0 : slash + 1, 120);
    CheckInjected(Step::Create, target);
    for (int attempt = 0; attempt < 100; ++attempt) {
      name_ = directory + "." + stem + ".velmor-" + RandomSuffix();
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
  const auto slash = target.find_last_of('/');
  const std::string directory = slash == std::string::npos ? "."
                                : slash == 0               ? "/"
                                                           : target.substr(0, slash);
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

void ReplaceFileContent(const std::string& path, std::string_view content) {
  const std::string target = ResolveLinks(path);
  // An empty name is no file name at all, as the system's open reports it.
  if (target.empty()) Fail(ENOENT, path);
  if (target.back() == '/') Fail(EISDIR, path);
  struct stat info {};
  if (::stat(target.c_str(), &info) != 0) {
    if (errno != ENOENT) Fail(errno, target);
    ReplaceRegular(target, nullptr, content);
  } else if (S_ISDIR(info.st_mode)) {
    Fail(EISDIR, target);
  } else if (!S_ISREG(info.st_mode)) {
    WriteInPlace(target, content);
  } else {
    ReplaceRegular(target, &info, content);
  }
}

}  // namespace velmor
