/*
 * Looks through the directories beside a parameter file and keeps those whose manifest has that
 * very file as its base, then adds the file's own directory when SweepOfRunFile recognises the
 * file as a run. File system errors end or narrow the search instead of throwing out of it.
 */
#include "sweep/sweeps_of_file.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "params/file_system.h"
#include "sweep/run_directory.h"
#include "sweep/sweep_manifest.h"
#include "sweep/sweep_names.h"

namespace velmor::sweep {
namespace fs = std::filesystem;
namespace {

// The manifest of the sweep in `dir`, or nothing when there is none or it does not read.
std::optional<SweepManifest> ManifestOf(const fs::path& dir) {
  std::error_code error;
  if (!fs::is_regular_file(dir / kManifestName, error)) return std::nullopt;
  try {
    return ReadSweepManifest(file_system::CoreName(dir));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Compares the files, not the spelling of their paths, so a link to the base matches too. A path
// that does not exist counts as different.
bool SameFile(const fs::path& a, const fs::path& b) {
  std::error_code error;
  const bool same = fs::equivalent(a, b, error);
  return !error && same;
}

}  // namespace

std::vector<fs::path> SweepsOfFile(const fs::path& parameterFile) {
  std::vector<fs::path> sweeps;
  std::error_code error;
  const fs::path file = fs::weakly_canonical(parameterFile, error);
  if (error) return sweeps;
  const fs::path beside = file.parent_path();
  for (fs::directory_iterator entry(beside, fs::directory_options::skip_permission_denied, error),
       end;
       !error && entry != end; entry.increment(error)) {
    std::error_code kind;
    if (!entry->is_directory(kind)) continue;
    const std::optional<SweepManifest> manifest = ManifestOf(entry->path());
    if (manifest && SameFile(file_system::NativePath(manifest->base), file))
      sweeps.push_back(entry->path());
  }
  std::sort(sweeps.begin(), sweeps.end());
  // The file's own directory is the leading part of each path found above, so putting it in front
  // keeps the list sorted.
  if (SweepOfRunFile(file_system::CoreName(file))) sweeps.insert(sweeps.begin(), beside);
  return sweeps;
}

}  // namespace velmor::sweep
