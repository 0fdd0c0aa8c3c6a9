/*
 * Resolves a sweep's output path, decides whether what stands there may be replaced, and swaps a
 * finished directory into its place. Content is written to a sibling directory, so the destination
 * stays untouched until PutInPlace starts renaming. PutInPlace replaces whatever it finds without
 * examining it, so CheckSweepDirectory has to accept the path first. Error codes from the file
 * system become FileAccessError through Failure, while a destination holding something else ends
 * in SweepRefusal.
 */
#include "cli/sweep_directory.h"

#include <cstdio>
#include <random>
#include <set>
#include <system_error>

#include "cli/sweep_files.h"
#include "cli/sweep_plan.h"
#include "cli/usage_error.h"
#include "params/failures.h"
#include "params/file_system.h"
#include "params/text_file.h"
#include "sweep/sweep_manifest.h"
#include "sweep/sweep_names.h"

namespace velmor::cli {

namespace fs = std::filesystem;
using sweep::kManifestName;
using sweep::SweepManifest;

namespace {

// A call can report failure without setting a code; io_error then stands in, so the exception
// never carries a success code.
FileAccessError Failure(const std::error_code& error, const fs::path& path) {
  return FileSystemFailure(error ? error : std::make_error_code(std::errc::io_error),
                           file_system::CoreName(path));
}

// A name beside `dir` that nothing has yet, made into a directory.
fs::path NewSibling(const fs::path& dir, const char* kind) {
  std::random_device entropy;
  std::error_code error;
  // create_directory returns false without an error when the directory already exists, so only
  // that case draws another suffix. For "/a/out" and kind "new" a candidate looks like
  // "/a/out.new-0012abcd".
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(entropy()));
    fs::path candidate = dir;
    candidate += std::string(".") + kind + "-" + suffix;
    if (fs::create_directory(candidate, error)) return candidate;
    if (error) throw Failure(error, candidate);
  }
  throw Failure(std::make_error_code(std::errc::file_exists), dir);
}

std::string Quoted(const std::string& text) {
  return "'" + text + "'";
}

}  // namespace

fs::path SweepDirectoryPath(const std::string& dir) {
  fs::path path = fs::absolute(file_system::NativePath(dir)).lexically_normal();
  // A trailing separator leaves an empty last component, so "/a/out/" becomes "/a/out" here. The
  // root still has no filename afterwards and is refused below.
  if (!path.has_filename()) path = path.parent_path();
  if (!path.has_filename()) throw UsageError("--out needs a directory of its own, not " + dir);
  std::error_code error;
  // Only the parent is resolved, so a DIR that is itself a link keeps its own name. The weak form
  // accepts a parent that does not exist.
  const fs::path parent = fs::weakly_canonical(path.parent_path(), error);
  if (error) throw Failure(error, path);
  return parent / path.filename();
}

bool CheckSweepDirectory(const fs::path& dir, const std::string& shownDir,
                         const std::string& base) {
  std::error_code error;
  const fs::file_status status = fs::symlink_status(dir, error);
  // Tested before the error code, which may be set for a missing path as well.
  if (status.type() == fs::file_type::not_found) return false;
  if (error) throw Failure(error, dir);
  if (!fs::is_directory(dir, error)) {
    throw SweepRefusal(Quoted(shownDir) + " is no directory");
  }
  std::set<std::string> entries;
  // A listing error ends the loop and is thrown below, before a partly read directory could pass
  // for an empty one.
  for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
    entries.insert(file_system::CoreName(it->path().filename()));
  }
  if (error) throw Failure(error, dir);
  if (entries.empty()) return false;

  const std::string refused = Quoted(shownDir) + " is not empty and ";
  if (entries.count(kManifestName) == 0) {
    throw SweepRefusal(refused + "holds no sweep: choose another --out, or empty it");
  }
  const std::optional<SweepManifest> manifest =
      sweep::ParseManifest(ReadTextFile(file_system::CoreName(dir / kManifestName)));
  if (!manifest) throw SweepRefusal(refused + "its " + kManifestName + " is no sweep manifest");
  if (manifest->base != base) {
    throw SweepRefusal(refused + "holds a sweep of " + Quoted(manifest->base) + ", not of " +
                       Quoted(base));
  }
  const std::set<std::string> listed(manifest->files.begin(), manifest->files.end());
  for (const std::string& entry : entries) {
    const bool own = entry == kManifestName || listed.count(entry) != 0;
    // symlink_status does not follow links, so a link or a directory under a listed name is
    // refused too. Listed files that are gone do no harm, as only entries present are checked.
    if (!own ||
        !fs::is_regular_file(fs::symlink_status(dir / file_system::NativePath(entry), error))) {
      throw SweepRefusal(refused + "holds " + Quoted(entry) +
                         ", which is no file of the earlier sweep: move it, or choose another "
                         "--out");
    }
  }
  return true;
}

SweepStaging::SweepStaging(const fs::path& dir) : dir_(dir), staging_(NewSibling(dir, "new")) {}

SweepStaging::~SweepStaging() {
  if (placed_) return;
  std::error_code ignored;
  fs::remove_all(staging_, ignored);
}

void SweepStaging::Write(const std::string& name, std::string_view content) {
  // No flush to the disk file by file: the directory appears whole or not at all, and
  // thousands of synchronous writes would make a sweep slow.
  file_system::WriteNewFile(file_system::CoreName(staging_ / file_system::NativePath(name)),
                            content);
}

void SweepStaging::PutInPlace() {
  std::error_code error;
  const bool existed = fs::symlink_status(dir_, error).type() != fs::file_type::not_found;
  fs::path earlier;
  if (existed) {
    // NewSibling finds a free name by creating a directory; that is removed again because renaming
    // onto an existing directory is not portable.
    earlier = NewSibling(dir_, "old");
    fs::remove(earlier, error);
    fs::rename(dir_, earlier, error);
    if (error) throw Failure(error, dir_);
  }
  fs::rename(staging_, dir_, error);
  if (error) {
    // A separate code keeps the reason for the failed swap, which is what gets thrown.
    std::error_code ignored;
    if (existed) fs::rename(earlier, dir_, ignored);
    throw Failure(error, dir_);
  }
  placed_ = true;
  // The new sweep already stands, so a failure to delete the earlier one is not reported.
  if (existed) fs::remove_all(earlier, error);
}

}  // namespace velmor::cli
