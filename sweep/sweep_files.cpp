/*
 * Tells which file of a sweep, if any, a write to a given path would hit. SweepFileAt first
 * reduces the path to a real folder and a file name, then compares these with the sweep's own
 * files, its logs and finally the outputs of its runs, which needs the run files read. Both sides
 * of a comparison are made canonical where possible, because folders are compared as plain paths.
 */
#include "sweep/sweep_files.h"

#include <algorithm>
#include <filesystem>

#include "params/failures.h"
#include "params/file_system.h"
#include "params/trenova_paths.h"
#include "sweep/output_files.h"
#include "sweep/run_directory.h"
#include "sweep/run_file_parameters.h"
#include "sweep/sweep_manifest.h"
#include "sweep/sweep_names.h"
#include "sweep/sweep_table.h"

namespace velmor::sweep {

namespace {

namespace fs = std::filesystem;

// Where a write to `path` lands: its links followed, each one's target taken from the folder
// of the link, then that folder made canonical as far as it exists.
fs::path WriteTarget(fs::path path) {
  std::error_code error;
  path = fs::absolute(path, error);
  // The bound ends a cycle of links. A link logs/x pointing to ../sweep.tsv becomes
  // logs/../sweep.tsv, and making its folder canonical below yields the sweep's own folder.
  for (int links = 0; links < 40 && fs::is_symlink(fs::symlink_status(path, error)); ++links) {
    const fs::path target = fs::read_symlink(path, error);
    if (error) break;
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  const fs::path folder = fs::weakly_canonical(path.parent_path(), error);
  return (error ? path.parent_path() : folder) / path.filename();
}

fs::path Folder(const fs::path& dir) {
  std::error_code error;
  const fs::path folder = fs::weakly_canonical(fs::absolute(dir, error), error);
  return error ? dir : folder;
}

}  // namespace

std::optional<std::string> SweepFileAt(const std::string& dir,
                                       const std::optional<std::string>& runDirOption,
                                       const std::string& path) {
  const fs::path target = WriteTarget(file_system::NativePath(path));
  const std::string name = file_system::CoreName(target.filename());
  const fs::path folder = Folder(file_system::NativePath(dir));
  // Read before any comparison, so a manifest that does not read throws even for an unrelated
  // path.
  const SweepManifest manifest = ReadSweepManifest(dir);

  if (target.parent_path() == folder) {
    if (name == kManifestName) return "its " + name;
    if (name == kTableName) return "its " + name;
    const auto listed = [&name](const std::vector<std::string>& names) {
      return std::find(names.begin(), names.end(), name) != names.end();
    };
    if (listed(manifest.files) || listed(manifest.speciesCopies))
      return "a file it lists (" + name + ")";
  }
  // Only files directly in the logs folder match, not those deeper down.
  if (target.parent_path() == folder / kLogsName) return "a log of its runs";

  const std::string runDirectory = SweepRunDirectory(manifest, runDirOption);
  for (const SweepTableRow& row : ReadSweepTable(dir).rows) {
    TRunParameters params;
    try {
      params = RunFileParameters(
          PathFromRunDirectory(file_system::NativePath(runDirectory), row.file), manifest.style);
    } catch (const std::runtime_error&) {
      continue;  // a run file that does not read writes nothing
    }
    // Every file Trenova writes for a run is OUTPUTDIR + SCENNAME + '_' + a part.
    const fs::path stem =
        file_system::NativePath(OutputPath(runDirectory, params.outdir, params.savename, "_", ""));
    // The stem ends in an underscore, so with SCENNAME base_1 the name base_1_sum matches and
    // base_10_sum does not.
    if (Folder(stem.parent_path()) == target.parent_path() &&
        name.starts_with(file_system::CoreName(stem.filename())))
      return "an output of its run " + row.file;
  }
  return std::nullopt;
}

}  // namespace velmor::sweep
