#pragma once

// The core's platform layer: every call the core makes into the operating system. One
// implementation per platform, file_system_posix.cpp or file_system_windows.cpp, chosen by the
// build. A file name in the core is bytes on POSIX systems and UTF-8 on Windows, where it
// becomes UTF-16 at the system calls. Error numbers are the system's own: errno, or on Windows
// GetLastError.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "params/failures.h"

namespace velmor::file_system {

// A file open for reading: a descriptor, or on Windows a HANDLE.
using Handle = std::intptr_t;
inline constexpr Handle kNoHandle = -1;

// Opens an existing regular file for reading; other programs may go on reading and writing it.
// A directory, device, pipe or socket is refused unopened. Throws FileAccessError.
Handle OpenForReading(const std::string& path);
// The same for any file that reads, pipes and devices included: for input that is not a
// parameter file. Throws FileAccessError.
Handle OpenAnyForReading(const std::string& path);
// Up to `capacity` bytes; 0 at the end. Throws FileAccessError.
std::size_t ReadSome(Handle file, char* destination, std::size_t capacity, const std::string& path);
// Moves to `offset` bytes from the start, where the next ReadSome begins. Throws
// FileAccessError.
void Seek(Handle file, std::uint64_t offset, const std::string& path);
// The size the file reports, 0 when unknown.
std::size_t SizeHint(Handle file);
// Closes and reports a failure. Throws FileAccessError.
void Close(Handle file, const std::string& path);
void CloseQuietly(Handle file);

// Replaces `path` with `content` as ReplaceFileContent describes; a target that exists and is
// no regular file is refused. Throws FileAccessError.
void ReplaceContent(const std::string& path, std::string_view content);
// Writes `content` to `path`, a file made for it that must not exist yet, and no flush to the
// disk: for a directory of new files that is put in place whole afterwards. Throws
// FileAccessError.
void WriteNewFile(const std::string& path, std::string_view content);

// The named failure (2 to 5) that a system error number on `path` stands for, if any.
std::optional<int> NamedFailure(int systemError, const std::string& path);

// Whether a failure code says that another program holds the file open and does not share it:
// Windows' sharing and lock violations. Never on POSIX systems, which have no such failure.
bool HeldOpenElsewhere(int code);

// A file name of the core as the standard library's file system functions take it, and back.
std::filesystem::path NativePath(const std::string& name);
std::string CoreName(const std::filesystem::path& path);

// The failure of a write to a C stream (std::cout, say) that failed since ClearStreamError.
void ClearStreamError();
FileAccessError StreamWriteFailure();

// ---- shared by both implementations ----

// Writes go out in pieces of this size, so a failure can come part-way through a file.
inline constexpr std::size_t kWriteChunk = 1 << 20;

// 16 random hexadecimal digits for the name of a file beside the target.
std::string RandomSuffix();

// The named failure for an errno value, which is the system's number on POSIX systems and the
// standard library's on Windows.
std::optional<int> NamedErrnoFailure(int errnoValue, const std::string& path);

}  // namespace velmor::file_system
