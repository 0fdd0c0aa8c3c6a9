/*
 * Decides whether a sweep may use a directory and swaps a finished sweep into it.
 * SweepDirectoryPath settles the path, CheckSweepDirectory refuses anything but a free directory
 * or an earlier sweep of the same base, and SweepStaging collects the files in a sibling directory
 * that PutInPlace renames into position. The check runs again inside PutInPlace, on the directory
 * already moved aside. Until the last rename succeeds, failures lead back to the earlier
 * directory, and the destructor deletes the staging directory.
 */
#include "sweep/sweep_directory.h"

#include <cstdio>
#include <random>
#include <set>
#include <system_error>

#include "params/failures.h"
#include "params/file_system.h"
#include "params/text_file.h"
#include "sweep/request_error.h"
#include "sweep/shown_text.h"
#include "sweep/sweep_names.h"
#include "sweep/sweep_plan.h"

namespace velmor::sweep {

namespace fs = std::filesystem;
using sweep::kLogsName;
using sweep::kManifestName;
using sweep::SweepManifest;

namespace {

// Must match the %08x in NewSibling, or IsSiblingName stops recognising the names made there.
constexpr std::size_t kSuffixDigits = 8;

FileAccessError Failure(const std::error_code& error, const fs::path& path) {
  return FileSystemFailure(error ? error : std::make_error_code(std::errc::io_error),
                           file_system::CoreName(path));
}

// A name beside `dir` that nothing has yet, made into a directory.
fs::path NewSibling(const fs::path& dir, const char* kind) {
  std::random_device entropy;
  std::error_code error;
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(entropy()));
    fs::path candidate = dir;
    // += extends the last name instead of adding a path component: /a/out becomes
    // /a/out.new-0012ab3c. That is why dir must not end in a slash.
    candidate += std::string(".") + kind + "-" + suffix;
    // False without an error means the directory exists already, so another suffix is tried;
    // creating it is what claims the name.
    if (fs::create_directory(candidate, error)) return candidate;
    if (error) throw Failure(error, candidate);
  }
  throw Failure(std::make_error_code(std::errc::file_exists), dir);
}

std::string Quoted(const std::string& text) {
  return "'" + Escaped(text) + "'";
}

}  // namespace

fs::path SweepDirectoryPath(const std::string& dir) {
  fs::path path = fs::absolute(file_system::NativePath(dir)).lexically_normal();
  // A trailing slash leaves an empty file name: /a/out/ becomes /a/out here, while the root stays
  // nameless and is refused next.
  if (!path.has_filename()) path = path.parent_path();
  if (!path.has_filename())
    throw RequestError("--out needs a directory of its own, not " + Escaped(dir));
  std::error_code error;
  const fs::path parent = fs::weakly_canonical(path.parent_path(), error);
  if (error) throw Failure(error, path);
  path = parent / path.filename();
  if (fs::is_symlink(fs::symlink_status(path, error))) {
    // The sweep goes into the directory the link names; the link stays.
    path = fs::weakly_canonical(path, error);
    if (error) throw Failure(error, path);
    if (!path.has_filename() || !path.has_relative_path()) {
      throw RequestError("--out needs a directory of its own, not " + dir);
    }
  }
  return path;
}

std::optional<SweepManifest> CheckSweepDirectory(const fs::path& dir, const std::string& shownDir,
                                                 const std::string& base) {
  std::error_code error;
  const fs::file_status status = fs::symlink_status(dir, error);
  // Tested before error, since a missing path may set the error code as well.
  if (status.type() == fs::file_type::not_found) return std::nullopt;
  if (error) throw Failure(error, dir);
  if (!fs::is_directory(dir, error)) {
    throw SweepRefusal(Quoted(shownDir) + " is no directory");
  }
  std::set<std::string> entries;
  for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
    entries.insert(file_system::CoreName(it->path().filename()));
  }
  if (error) throw Failure(error, dir);
  if (entries.empty()) return std::nullopt;

  const std::string refused = Quoted(shownDir) + " is not empty and ";
  if (entries.count(kManifestName) == 0) {
    throw SweepRefusal(refused + "holds no sweep: choose another --out, or empty it");
  }
  std::optional<SweepManifest> manifest;
  try {
    manifest = sweep::ParseManifest(ReadTextFile(file_system::CoreName(dir / kManifestName)));
  } catch (const SweepFormatError& error) {
    throw SweepRefusal(refused + "its " + kManifestName + " is damaged: " + error.what());
  }
  if (!manifest) throw SweepRefusal(refused + "its " + kManifestName + " is no sweep manifest");
  if (manifest->base != base) {
    throw SweepRefusal(refused + "holds a sweep of " + Quoted(manifest->base) + ", not of " +
                       Quoted(base));
  }
  std::set<std::string> listed(manifest->files.begin(), manifest->files.end());
  listed.insert(manifest->speciesCopies.begin(), manifest->speciesCopies.end());
  for (const std::string& entry : entries) {
    // symlink_status does not follow links, so a link bearing a listed name is refused as no
    // regular file.
    const fs::file_status type = fs::symlink_status(dir / file_system::NativePath(entry), error);
    // The runs' logs belong to the sweep, whatever they hold.
    if (entry == kLogsName && fs::is_directory(type)) continue;
    const bool own = entry == kManifestName || listed.count(entry) != 0;
    if (!own || !fs::is_regular_file(type)) {
      throw SweepRefusal(refused + "holds " + Quoted(entry) +
                         ", which is no file of the earlier sweep: move it, or choose another "
                         "--out");
    }
  }
  return manifest;
}

// For dirName out and kind new the prefix out.new- has 8 characters, so a match has exactly 16;
// upper-case digits fail because NewSibling writes lower-case ones.
bool IsSiblingName(const std::string& name, const std::string& dirName, const char* kind) {
  const std::string prefix = dirName + '.' + kind + '-';
  if (name.size() != prefix.size() + kSuffixDigits || name.compare(0, prefix.size(), prefix) != 0) {
    return false;
  }
  for (std::size_t i = prefix.size(); i < name.size(); ++i) {
    const char c = name[i];
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

SweepStaging::SweepStaging(const fs::path& dir)
    : dir_(dir), staging_(NewSibling(dir, kStagingKind)) {
  std::error_code error;
  fs::create_directory(staging_ / kLogsName, error);
  // A constructor that throws gets no destructor call, so the staging directory is removed here.
  if (error) {
    std::error_code ignored;
    fs::remove_all(staging_, ignored);
    throw Failure(error, staging_ / kLogsName);
  }
}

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

// Moves the directory aside, checks it there, carries its logs into staging, then renames staging
// into its place. The failures handled after the move go through restore before they are reported.
std::optional<fs::path> SweepStaging::PutInPlace(const std::string& shownDir,
                                                 const std::string& base) {
  std::error_code error;
  const bool existed = fs::symlink_status(dir_, error).type() != fs::file_type::not_found;
  fs::path earlier;
  bool logsMoved = false;
  // Puts what was there back; names where it stays when that fails.
  const auto restore = [&](const std::string& why) {
    std::error_code ignored;
    // The logs go back first: left in staging, they would be deleted by the destructor.
    if (logsMoved) fs::rename(staging_ / kLogsName, earlier / kLogsName, ignored);
    std::error_code back;
    fs::rename(earlier, dir_, back);
    if (back) {
      throw SweepRefusal(why + "; the earlier sweep is left in " +
                         Quoted(file_system::CoreName(earlier)));
    }
  };
  if (existed) {
    // Moved aside first, so that nothing lands in it while it is checked.
    earlier = NewSibling(dir_, kEarlierKind);
    // NewSibling made a directory to claim the name; it is removed so that the rename finds the
    // name free.
    fs::remove(earlier, error);
    fs::rename(dir_, earlier, error);
    if (error) throw Failure(error, dir_);
    try {
      CheckSweepDirectory(earlier, shownDir, base);
    } catch (const SweepRefusal& refusal) {
      // restore returns only when the directory is back under its own name, and then the original
      // exception goes on.
      restore(refusal.what());
      throw;
    } catch (const FileAccessError& failure) {
      restore(FailureText(failure.what()));
      throw;
    }
    if (fs::is_directory(fs::symlink_status(earlier / kLogsName, error))) {
      // Clears the empty logs folder the constructor made; fs::remove would fail on one that holds
      // files, and the earlier logs would then stay put.
      fs::remove(staging_ / kLogsName, error);
      if (!error) fs::rename(earlier / kLogsName, staging_ / kLogsName, error);
      if (error) {
        const FileAccessError failure = Failure(error, earlier / kLogsName);
        restore(FailureText(failure.what()));
        throw failure;
      }
      logsMoved = true;
    }
  }
  fs::rename(staging_, dir_, error);
  if (error) {
    const FileAccessError failure = Failure(error, dir_);
    if (existed) restore(FailureText(failure.what()));
    throw failure;
  }
  placed_ = true;
  if (!existed) return std::nullopt;
  // The new sweep already stands, so a failed clean-up is returned as a path and not thrown.
  fs::remove_all(earlier, error);
  if (error) return earlier;
  return std::nullopt;
}

}  // namespace velmor::sweep
