/*
 * Finds the sweep directories that concern one parameter file by looking at the manifests in the
 * directories beside it and in its own directory. Each manifest is reduced to absent, readable or
 * damaged; a readable one beside the file counts only if its base is that same file.
 */
#include "sweep/sweeps_of_file.h"

#include <algorithm>
#include <optional>
#include <system_error>
#include <variant>

#include "params/failures.h"
#include "params/file_system.h"
#include "sweep/run_directory.h"
#include "sweep/sweep_manifest.h"
#include "sweep/sweep_names.h"

namespace velmor::sweep {
namespace fs = std::filesystem;
namespace {

// The manifest of the sweep in `dir`, or why it does not read; nothing when there is none.
std::optional<std::variant<SweepManifest, std::string>> ManifestOf(const fs::path& dir) {
  // With an error code, a directory that cannot be looked into gives false here and so counts as
  // having no manifest.
  std::error_code error;
  if (!fs::is_regular_file(dir / kManifestName, error)) return std::nullopt;
  try {
    return ReadSweepManifest(file_system::CoreName(dir));
  } catch (const FileAccessError& failure) {
    return FailureText(failure.what());
  } catch (const std::exception& failure) {
    return std::string(failure.what());
  }
}

bool SameFile(const fs::path& a, const fs::path& b) {
  std::error_code error;
  const bool same = fs::equivalent(a, b, error);
  // A base that no longer exists matches nothing.
  return !error && same;
}

}  // namespace

std::vector<SweepOfFile> SweepsOfFile(const fs::path& parameterFile) {
  std::vector<SweepOfFile> sweeps;
  std::error_code error;
  // Resolves links, so that the directory searched is the one where the file really lies.
  const fs::path file = fs::weakly_canonical(parameterFile, error);
  if (error) return sweeps;
  const fs::path beside = file.parent_path();
  for (fs::directory_iterator entry(beside, fs::directory_options::skip_permission_denied, error),
       end;
       !error && entry != end; entry.increment(error)) {
    // Kept apart from `error`, which ends the loop: one entry whose type cannot be told must not
    // stop the scan.
    std::error_code kind;
    if (!entry->is_directory(kind)) continue;
    const auto manifest = ManifestOf(entry->path());
    if (!manifest) continue;
    if (const auto* damage = std::get_if<std::string>(&*manifest))
      sweeps.push_back({entry->path(), *damage});
    else if (SameFile(file_system::NativePath(std::get<SweepManifest>(*manifest).base), file))
      sweeps.push_back({entry->path(), {}});
  }
  // The order of a directory scan is unspecified.
  std::sort(sweeps.begin(), sweeps.end(),
            [](const SweepOfFile& a, const SweepOfFile& b) { return a.dir < b.dir; });
  if (SweepOfRunFile(file_system::CoreName(file))) {
    // Going in front keeps the list sorted, as a directory's path comes before those of its
    // entries: /w before /w/s1.
    sweeps.insert(sweeps.begin(), {beside, {}});
  } else if (const auto own = ManifestOf(beside)) {
    // A manifest that reads adds nothing here, since the file is no run of that sweep.
    if (const auto* damage = std::get_if<std::string>(&*own))
      sweeps.insert(sweeps.begin(), {beside, *damage});
  }
  return sweeps;
}

}  // namespace velmor::sweep
