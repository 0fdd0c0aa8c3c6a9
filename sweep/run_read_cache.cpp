/*
 * Reuses results read earlier as long as every file behind them still gives the same stamp of
 * presence, size and write time. Runs and target files sit in separate maps but go through the
 * same three templates. A read opens with startRead, which drops entries the previous read did not
 * touch; a lookup that returns null leaves it to the caller to read the files and hand the result
 * to keep or keepTargets.
 */
#include "sweep/run_read_cache.h"

#include <chrono>
#include <system_error>

#include "params/file_system.h"

namespace velmor::sweep {
namespace {

// A file written this recently may be written still: its stamp may not tell the next change.
constexpr std::chrono::seconds kSettled{2};

}  // namespace

RunReadCache::Stamp RunReadCache::StampOf(const std::string& path) {
  Stamp stamp{path};
  std::error_code error;
  const std::filesystem::path native = file_system::NativePath(path);
  const std::filesystem::file_status status = std::filesystem::status(native, error);
  // A path that is missing or no regular file gives an absent stamp. Two absent stamps of one path
  // are equal, so a file that stays missing does not spoil its entry.
  if (error || !std::filesystem::is_regular_file(status)) return stamp;
  stamp.size = std::filesystem::file_size(native, error);
  if (!error) stamp.modified = std::filesystem::last_write_time(native, error);
  stamp.present = !error;
  return stamp;
}

template <class T>
const T* RunReadCache::Find(Entries<T>& entries, const std::string& key) {
  const auto found = entries.find(key);
  if (found == entries.end()) return nullptr;
  for (const Stamp& stamp : found->second.stamps) {
    if (StampOf(stamp.path) != stamp) return nullptr;
  }
  // Only a hit sets the mark. The returned pointer refers into the map, so it lasts until the
  // entry is replaced or erased.
  found->second.used = true;
  return &found->second.kept;
}

template <class T>
void RunReadCache::Keep(Entries<T>& entries, const std::string& key,
                        const std::vector<std::string>& paths, T kept) {
  Entry<T> entry{{}, std::move(kept), true};
  const auto settled = std::filesystem::file_time_type::clock::now() - kSettled;
  for (const std::string& path : paths) {
    entry.stamps.push_back(StampOf(path));
    // A file written 1 s ago is newer than now minus 2 s, so nothing is kept, and an older entry
    // under this key goes too.
    if (entry.stamps.back().present && entry.stamps.back().modified > settled) {
      entries.erase(key);
      return;
    }
  }
  entries[key] = std::move(entry);
}

template <class T>
void RunReadCache::ForgetUnused(Entries<T>& entries) {
  // Clearing the mark here means an entry must be used again before the next call to survive it.
  for (auto it = entries.begin(); it != entries.end();) {
    if (it->second.used) {
      it->second.used = false;
      ++it;
    } else {
      it = entries.erase(it);
    }
  }
}

const RunReadCache::Kept* RunReadCache::find(const std::string& key) const {
  return Find(entries_, key);
}

void RunReadCache::keep(const std::string& key, const std::vector<std::string>& paths, Kept kept) {
  ++runsRead_;
  Keep(entries_, key, paths, std::move(kept));
}

const RunReadCache::KeptTargets* RunReadCache::findTargets(const std::string& path) const {
  return Find(targets_, path);
}

void RunReadCache::keepTargets(const std::string& path, KeptTargets kept) {
  ++targetFilesRead_;
  Keep(targets_, path, {path}, std::move(kept));
}

void RunReadCache::startRead() {
  ForgetUnused(entries_);
  ForgetUnused(targets_);
  runsRead_ = 0;
  targetFilesRead_ = 0;
}

}  // namespace velmor::sweep
