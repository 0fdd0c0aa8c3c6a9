#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sweep/sweep_results.h"
#include "sweep/target_file.h"

namespace velmor::sweep {

// What one read of a sweep keeps for the next read of the same sweep: each run file's results
// with the files they came from (its parameter file, status, log, summary, boundary file) as
// they were, so that a run none of whose files changed is not read again. A file changed in the
// last moments before it was stamped is not trusted: such a run is read again next time. Target
// files are kept the same way, each on its own.
class RunReadCache {
 public:
  struct Kept {
    RunFileResults run;
    std::optional<std::string> problem;
  };

  // A target file's rows (none when it is not there or does not read) and why it does not read.
  struct KeptTargets {
    std::optional<std::vector<FeatureTarget>> targets;
    std::optional<std::string> problem;
  };

  // The run `key` as kept, if none of its files has changed since; else none.
  const Kept* find(const std::string& key) const;
  // Keeps what a read of the run `key` found, from the files at `paths`.
  void keep(const std::string& key, const std::vector<std::string>& paths, Kept kept);
  // The target file at `path` as kept, if it has not changed since; else none.
  const KeptTargets* findTargets(const std::string& path) const;
  void keepTargets(const std::string& path, KeptTargets kept);
  // Forgets the runs and target files not looked up or kept since the last call, and counts
  // afresh.
  void startRead();
  // The runs and the target files read (not taken from the cache) since startRead.
  std::size_t runsRead() const { return runsRead_; }
  std::size_t targetFilesRead() const { return targetFilesRead_; }

 private:
  struct Stamp {
    std::string path;
    bool present = false;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type modified{};
    bool operator==(const Stamp&) const = default;
  };
  template <class T>
  struct Entry {
    std::vector<Stamp> stamps;
    T kept;
    bool used = false;
  };
  template <class T>
  using Entries = std::map<std::string, Entry<T>>;
  static Stamp StampOf(const std::string& path);
  template <class T>
  static const T* Find(Entries<T>& entries, const std::string& key);
  template <class T>
  static void Keep(Entries<T>& entries, const std::string& key,
                   const std::vector<std::string>& paths, T kept);
  template <class T>
  static void ForgetUnused(Entries<T>& entries);

  mutable Entries<Kept> entries_;
  mutable Entries<KeptTargets> targets_;
  std::size_t runsRead_ = 0;
  std::size_t targetFilesRead_ = 0;
};

}  // namespace velmor::sweep
