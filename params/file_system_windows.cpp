#include <windows.h>

#include <errno.h>
#include <stdlib.h>

#include <algorithm>

#include "params/failures.h"
#include "params/file_system.h"
#include "params/file_write_fault.h"

namespace velmor::file_system {

namespace {

[[noreturn]] void Fail(DWORD error, const std::string& path) {
  throw FileSystemFailure(static_cast<int>(error), path);
}

[[noreturn]] void FailWithLastError(const std::string& path) {
  Fail(GetLastError(), path);
}

HANDLE AsHandle(Handle file) {
  return reinterpret_cast<HANDLE>(file);
}

std::wstring Widen(std::string_view text, UINT codePage, DWORD flags) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int length = MultiByteToWideChar(codePage, flags, text.data(), size, nullptr, 0);
  if (length == 0) return {};
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(codePage, flags, text.data(), size, wide.data(), length);
  return wide;
}

// A name of the core at the system calls. A name that is no UTF-8 comes from a file that a
// program of the ANSI code page wrote, and means what it means to such a program.
std::wstring WideName(const std::string& name) {
  if (name.empty()) return {};
  std::wstring wide = Widen(name, CP_UTF8, MB_ERR_INVALID_CHARS);
  return wide.empty() ? Widen(name, CP_ACP, 0) : wide;
}

std::string Utf8Name(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, text.data(), length, nullptr, nullptr);
  return text;
}

bool IsSeparator(wchar_t c) {
  return c == L'\\' || c == L'/';
}

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

}  // namespace

// ---- reading ----

Handle OpenAnyForReading(const std::string& path) {
  const HANDLE file = CreateFileW(WideName(path).c_str(), GENERIC_READ, kShareAll, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (file == INVALID_HANDLE_VALUE) FailWithLastError(path);
  return reinterpret_cast<Handle>(file);
}

Handle OpenForReading(const std::string& path) {
  // A directory does not open as a file; a device (CON, say) or a pipe may never end.
  const DWORD attributes = GetFileAttributesW(WideName(path).c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    throw NotRegularFile(true, path);
  }
  const Handle file = OpenAnyForReading(path);
  if (GetFileType(AsHandle(file)) != FILE_TYPE_DISK) {
    CloseHandle(AsHandle(file));
    throw NotRegularFile(false, path);
  }
  return file;
}

std::size_t ReadSome(Handle file, char* destination, std::size_t capacity,
                     const std::string& path) {
  const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(capacity, 1 << 30));
  DWORD count = 0;
  if (!::ReadFile(AsHandle(file), destination, wanted, &count, nullptr)) {
    const DWORD error = GetLastError();
    // A pipe whose writer has gone is at its end.
    if (error == ERROR_BROKEN_PIPE) return 0;
    Fail(error, path);
  }
  return count;
}

void Seek(Handle file, std::uint64_t offset, const std::string& path) {
  LARGE_INTEGER distance{};
  distance.QuadPart = static_cast<LONGLONG>(offset);
  if (!SetFilePointerEx(AsHandle(file), distance, nullptr, FILE_BEGIN)) FailWithLastError(path);
}

std::size_t SizeHint(Handle file) {
  LARGE_INTEGER size{};
  if (GetFileType(AsHandle(file)) != FILE_TYPE_DISK || !GetFileSizeEx(AsHandle(file), &size)) {
    return 0;
  }
  return static_cast<std::size_t>(size.QuadPart);
}

void Close(Handle file, const std::string& path) {
  if (!CloseHandle(AsHandle(file))) FailWithLastError(path);
}

void CloseQuietly(Handle file) {
  CloseHandle(AsHandle(file));
}

// ---- names and failures ----

std::optional<int> NamedFailure(int systemError, const std::string&) {
  switch (systemError) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_TOO_MANY_OPEN_FILES:
    case ERROR_ACCESS_DENIED:
      return systemError;
    default:
      return std::nullopt;
  }
}

bool HeldOpenElsewhere(int code) {
  return code == ERROR_SHARING_VIOLATION || code == ERROR_LOCK_VIOLATION;
}

std::filesystem::path NativePath(const std::string& name) {
  return std::filesystem::path(WideName(name));
}

std::string CoreName(const std::filesystem::path& path) {
  return Utf8Name(path.native());
}

void ClearStreamError() {
  errno = 0;
  _doserrno = 0;
}

// The C runtime keeps the system's number of a failed write beside errno.
FileAccessError StreamWriteFailure() {
  const unsigned long error = _doserrno;
  return FileSystemFailure(static_cast<int>(error != 0 ? error : ERROR_WRITE_FAULT), "");
}

// ---- replacing ----

namespace {

using file_write_fault::Step;

// Fails like the system call would when a test has injected a fault at `step`.
void CheckInjected(Step step, const std::string& path) {
  if (const int injected = file_write_fault::InjectedAt(step)) Fail(injected, path);
}

// Closes a handle on every path out of a write.
class OwnedHandle {
 public:
  OwnedHandle() = default;
  explicit OwnedHandle(HANDLE handle) : handle_(handle) {}
  ~OwnedHandle() { Reset(INVALID_HANDLE_VALUE); }
  OwnedHandle(const OwnedHandle&) = delete;
  OwnedHandle& operator=(const OwnedHandle&) = delete;

  HANDLE get() const { return handle_; }
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  void Reset(HANDLE handle) {
    if (valid()) CloseHandle(handle_);
    handle_ = handle;
  }
  // The close of a written file can report a failed write-back: that is a failed save.
  void Close(const std::string& path) {
    CheckInjected(Step::Close, path);
    const HANDLE handle = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    if (!CloseHandle(handle)) FailWithLastError(path);
  }

 private:
  HANDLE handle_ = INVALID_HANDLE_VALUE;
};

void WriteAll(HANDLE file, std::string_view content, const std::string& path) {
  while (!content.empty()) {
    CheckInjected(Step::Write, path);
    const DWORD piece = static_cast<DWORD>(std::min(content.size(), kWriteChunk));
    DWORD count = 0;
    if (!WriteFile(file, content.data(), piece, &count, nullptr)) FailWithLastError(path);
    content.remove_prefix(count);
  }
}

// The file that a symbolic link (or a chain of them) finally names, so that a save replaces
// that file and keeps the link.
std::wstring ResolveLinks(const std::wstring& target, const std::string& path) {
  const DWORD attributes = GetFileAttributesW(target.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
    return target;
  }
  OwnedHandle file(CreateFileW(target.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                               FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!file.valid()) FailWithLastError(path);
  std::wstring final(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        GetFinalPathNameByHandleW(file.get(), final.data(), static_cast<DWORD>(final.size()), 0);
    if (length == 0) FailWithLastError(path);
    if (length < final.size()) {
      final.resize(length);
      return final;
    }
    final.resize(length);
  }
}

// The directory part of `target` with its separator, and its bare name.
std::pair<std::wstring, std::wstring> SplitTarget(const std::wstring& target) {
  const auto last = target.find_last_of(L"\\/:");
  if (last == std::wstring::npos) return {L"", target};
  return {target.substr(0, last + 1), target.substr(last + 1)};
}

// A new file beside `target` under a random name, removed again unless it took the target's
// place.
class TemporaryFile {
 public:
  TemporaryFile(const std::wstring& target, const std::string& path) {
    auto [directory, stem] = SplitTarget(target);
    // Short enough for any name limit, whatever the target's name; never half a pair.
    if (stem.size() > 120) stem.resize(IS_HIGH_SURROGATE(stem[119]) ? 119 : 120);
    CheckInjected(Step::Create, path);
    DWORD error = ERROR_SUCCESS;
    for (int attempt = 0; attempt < 100; ++attempt) {
      const std::string suffix = RandomSuffix();
      name_ = directory + L"." + stem + L".velmor-" + std::wstring(suffix.begin(), suffix.end());
      // CREATE_NEW: a file of that name that someone else made is never ours to fill.
      file_.Reset(CreateFileW(name_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
      if (file_.valid()) return;
      error = GetLastError();
      if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) break;
    }
    name_.clear();
    Fail(error, path);
  }
  ~TemporaryFile() {
    file_.Reset(INVALID_HANDLE_VALUE);
    if (!name_.empty()) DeleteFileW(name_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  HANDLE handle() const { return file_.get(); }
  const std::wstring& name() const { return name_; }
  void Close(const std::string& path) { file_.Close(path); }

  // Takes the place of a target that did not exist.
  void MoveTo(const std::wstring& target, const std::string& path) {
    CheckInjected(Step::Rename, path);
    if (!MoveFileExW(name_.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH)) {
      FailWithLastError(path);
    }
    name_.clear();
  }

  // Takes the place of the existing target, which keeps its identity: creation time, security,
  // streams. The previous file goes to a backup name first, so that a failure part-way can
  // always put it back; it is removed once the new file is in place.
  void ReplaceTarget(const std::wstring& target, const std::string& path) {
    CheckInjected(Step::Rename, path);
    const std::wstring backup = name_ + L".previous";
    if (ReplaceFileW(target.c_str(), name_.c_str(), backup.c_str(), REPLACEFILE_IGNORE_MERGE_ERRORS,
                     nullptr, nullptr)) {
      name_.clear();
      DeleteFileW(backup.c_str());
      return;
    }
    const DWORD error = GetLastError();
    // The previous file went to the backup name and the new one could not follow: put it
    // back. Should that fail too, the previous content stays whole under the backup name.
    if (error == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2) {
      static_cast<void>(MoveFileExW(backup.c_str(), target.c_str(), 0));
    }
    Fail(error, path);
  }

 private:
  std::wstring name_;
  OwnedHandle file_;
};

// The attributes a new file takes over from the one it replaces. A write marks a file for
// archiving in any case, and a read-only file is never replaced.
constexpr DWORD kKeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

void ReplaceRegular(const std::wstring& target, const DWORD* previous, std::string_view content,
                    const std::string& path) {
  TemporaryFile file(target, path);
  WriteAll(file.handle(), content, path);
  CheckInjected(Step::Sync, path);
  if (!FlushFileBuffers(file.handle())) FailWithLastError(path);
  file.Close(path);
  if (!previous) {
    file.MoveTo(target, path);
    return;
  }
  if ((*previous & kKeptAttributes) &&
      !SetFileAttributesW(file.name().c_str(), *previous & kKeptAttributes)) {
    FailWithLastError(path);
  }
  file.ReplaceTarget(target, path);
}

}  // namespace

void ReplaceContent(const std::string& path, std::string_view content) {
  // An empty name is no file name at all, as the system's open reports it.
  if (path.empty()) Fail(ERROR_PATH_NOT_FOUND, path);
  const std::wstring target = ResolveLinks(WideName(path), path);
  const DWORD attributes = GetFileAttributesW(target.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD error = GetLastError();
    if (error != ERROR_FILE_NOT_FOUND || IsSeparator(target.back())) Fail(error, path);
    ReplaceRegular(target, nullptr, content, path);
    return;
  }
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) || IsSeparator(target.back())) {
    throw NotRegularFile(true, path);
  }
  // Refused before anything is written: a file the user may not write (read-only, say), and
  // one that another program holds open without letting others write it and put another file
  // in its place (a sharing violation).
  OwnedHandle current(CreateFileW(target.c_str(), GENERIC_WRITE | DELETE, kShareAll, nullptr,
                                  OPEN_EXISTING, 0, nullptr));
  if (!current.valid()) FailWithLastError(path);
  // Nothing can take a device's place, and writing into it is no save.
  if (GetFileType(current.get()) != FILE_TYPE_DISK) throw NotRegularFile(false, path);
  current.Reset(INVALID_HANDLE_VALUE);
  ReplaceRegular(target, &attributes, content, path);
}

void WriteNewFile(const std::string& path, std::string_view content) {
  // CREATE_NEW: never through a file that is there already.
  OwnedHandle file(CreateFileW(WideName(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) FailWithLastError(path);
  WriteAll(file.get(), content, path);
  file.Close(path);
}

}  // namespace velmor::file_system
