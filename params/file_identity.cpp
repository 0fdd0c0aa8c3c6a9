/*
 * Takes a fingerprint of a regular file and later tells whether the file on disk still matches it.
 * Both public functions examine size and time first and read the bytes only afterwards, and the
 * helpers report a failed step as an empty optional.
 */
#include "params/file_identity.h"

#include <fstream>
#include <optional>
#include <system_error>

namespace velmor {
namespace {

// 64-bit FNV-1a: it only has to tell one version of a small file from another.
constexpr std::uint64_t kFnvOffset = 14695981039346656037ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;

struct Stat {
  std::uintmax_t size;
  std::filesystem::file_time_type modified;
};

std::optional<Stat> StatRegularFile(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error) || error) return std::nullopt;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) return std::nullopt;
  const std::filesystem::file_time_type modified = std::filesystem::last_write_time(file, error);
  if (error) return std::nullopt;
  return Stat{size, modified};
}

std::optional<std::uint64_t> ContentHash(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::uint64_t hash = kFnvOffset;
  char buffer[65536];
  while (in) {
    in.read(buffer, sizeof buffer);
    const std::streamsize got = in.gcount();
    for (std::streamsize i = 0; i < got; ++i) {
      hash ^= static_cast<unsigned char>(buffer[i]);
      hash *= kFnvPrime;
    }
  }
  // Reaching the end sets the fail and end bits too, so only the bad bit marks a real read error.
  if (in.bad()) return std::nullopt;
  return hash;
}

}  // namespace

FileIdentity IdentifyFile(const std::string& path) {
  const std::filesystem::path file(path);
  const std::optional<Stat> stat = StatRegularFile(file);
  if (!stat) return {};
  return {true, stat->size, stat->modified, ContentHash(file)};
}

bool ChangedOnDisk(const FileIdentity& known, const std::string& path) {
  const std::filesystem::path file(path);
  const std::optional<Stat> stat = StatRegularFile(file);
  // With one side absent there is nothing further to compare: absent both times is unchanged,
  // absent once is a change.
  if (!stat || !known.present) return stat.has_value() != known.present;
  if (stat->size != known.size || stat->modified != known.modified) return true;
  // Catches a rewrite that kept size and time. Two unreadable contents compare equal; one
  // unreadable side counts as a change.
  return ContentHash(file) != known.contentHash;
}

}  // namespace velmor
