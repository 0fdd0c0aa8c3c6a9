/*
 * Settles which directory a sweep's runs start from, and whether a parameter file belongs to a
 * sweep. Membership is found from the file alone: a manifest is read from its directory, and the
 * file's name must be in that manifest's list.
 */
#include "sweep/run_directory.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "params/failures.h"
#include "params/file_system.h"
#include "sweep/sweep_names.h"

namespace velmor::sweep {

std::string SweepRunDirectory(const SweepManifest& manifest,
                              const std::optional<std::string>& runDirOption) {
  if (runDirOption) return *runDirOption;
  if (manifest.runDirectory) return *manifest.runDirectory;
  return file_system::CoreName(file_system::NativePath(manifest.base).parent_path());
}

std::optional<SweepManifest> SweepOfRunFile(const std::string& parameterFile) {
  const std::filesystem::path path = file_system::NativePath(parameterFile);
  const std::string name = file_system::CoreName(path.filename());
  try {
    SweepManifest manifest = ReadSweepManifest(file_system::CoreName(path.parent_path()));
    // The manifest itself is never taken for a run file, even if its own list names it.
    if (name == kManifestName ||
        std::find(manifest.files.begin(), manifest.files.end(), name) == manifest.files.end()) {
      return std::nullopt;
    }
    return manifest;
  } catch (const std::runtime_error&) {
    // No sweep's file (no manifest, or none that reads): the file's own rules hold.
    return std::nullopt;
  }
}

std::optional<std::string> RunDirectoryOfFile(const std::string& parameterFile,
                                              const std::optional<std::string>& runDirOption) {
  // The option wins before the disk is touched, so it also holds for a file that belongs to no
  // sweep.
  if (runDirOption) return runDirOption;
  const std::optional<SweepManifest> manifest = SweepOfRunFile(parameterFile);
  if (!manifest) return std::nullopt;
  // The option is known to be empty here, which leaves the manifest's directory or the base's.
  return SweepRunDirectory(*manifest, std::nullopt);
}

}  // namespace velmor::sweep
