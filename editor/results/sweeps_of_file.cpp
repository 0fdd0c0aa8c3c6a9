#include "editor/results/sweeps_of_file.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "sweep/sweep_manifest.h"
#include "sweep/sweep_names.h"

namespace velmor {
namespace fs = std::filesystem;
namespace {

// The manifest of the sweep in `dir`, or nothing when there is none or it does not read.
std::optional<sweep::SweepManifest> ManifestOf(const fs::path& dir) {
  std::error_code error;
  if (!fs::is_regular_file(dir / sweep::kManifestName, error)) return std::nullopt;
  try {
    return sweep::ReadSweepManifest(dir.string());
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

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
    const std::optional<sweep::SweepManifest> manifest = ManifestOf(entry->path());
    if (manifest && SameFile(manifest->base, file)) sweeps.push_back(entry->path());
  }
  std::sort(sweeps.begin(), sweeps.end());
  // The file is a run of a sweep when the manifest beside it lists it.
  if (const std::optional<sweep::SweepManifest> own = ManifestOf(beside)) {
    const std::string name = file.filename().string();
    if (std::find(own->files.begin(), own->files.end(), name) != own->files.end())
      sweeps.insert(sweeps.begin(), beside);
  }
  return sweeps;
}

}  // namespace velmor
