#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace velmor {

// What Velmor knows of a file on disk from its last read or write of it: enough to tell
// later whether someone else has written it since.
struct FileIdentity {
  bool present = false;  // false: no regular file, or none that could be examined
  std::uintmax_t size = 0;
  std::filesystem::file_time_type modified{};
  std::optional<std::uint64_t> contentHash;  // none: the bytes could not be read

  bool operator==(const FileIdentity&) const = default;
};

// The file's identity now: its size, modification time and a hash of its bytes; not present
// when there is no regular file there (missing, a directory) or it cannot be examined. Follows
// a symbolic link to the file it names. Never throws.
FileIdentity IdentifyFile(const std::string& path);

// Whether the file at `path` differs from `known` in its presence, size, modification time or
// content. The content is read only when size and time agree.
bool ChangedOnDisk(const FileIdentity& known, const std::string& path);

}  // namespace velmor
