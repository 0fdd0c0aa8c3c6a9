#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sweep/sweep_results.h"

namespace velmor::sweep {

// What one read of a sweep keeps for the next read of the same sweep: each run file's results
// with the files they came from (its parameter file, status, log, summary, boundary file) as
// they were, so that a run none of whose files changed is not read again. A file changed in the
// last moments before it was stamped is not trusted: such a run is read again next time.
class RunReadCache {
 public:
  struct Kept {
    RunFileResults run;
    std::optional<std::string> problem;
  };

  // The run `key` as kept, if none of its files has changed since; else none.
  const Kept* find(const std::string& key) const;
  // Keeps what a read of the run `key` found, from the files at `paths`.
  void keep(const std::string& key, const std::vector<std::string>& paths, Kept kept);
  // Forgets the runs not looked up or kept since the last call, and counts afresh.
  void startRead();
  // The runs read (not taken from the cache) since startRead.
  std::size_t runsRead() const { return runsRead_; }

 private:
  struct Stamp {
    std::string path;
    bool present = false;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type modified{};
    bool operator==(const Stamp&) const = default;
  };
  struct Entry {
    std::vector<Stamp> stamps;
    Kept kept;
    bool used = false;
  };
  static Stamp StampOf(const std::string& path);

  mutable std::map<std::string, Entry> entries_;
  std::size_t runsRead_ = 0;
};

}  // namespace velmor::sweep
