/*
 * Puts back an earlier sweep that an interrupted replacement had moved aside, and reports whatever
 * else lies beside the directory. A scan of the parent directory sorts the siblings into two
 * lists. Recovery then renames at most one earlier sweep back to DIR, with its logs put in first,
 * and turns the remaining entries into warnings. Nothing is deleted. An error during the scan just
 * ends it, while a failed rename throws.
 */
#include "sweep/interrupted_sweeps.h"

#include <algorithm>
#include <system_error>

#include "params/failures.h"
#include "params/file_system.h"
#include "sweep/shown_text.h"
#include "sweep/sweep_directory.h"
#include "sweep/sweep_names.h"

namespace velmor::sweep {

namespace fs = std::filesystem;

namespace {

struct Leftovers {
  std::vector<fs::path> earlier;  // DIR.old-*
  std::vector<fs::path> staging;  // DIR.new-*
};

Leftovers FindLeftovers(const fs::path& dir) {
  const std::string dirName = file_system::CoreName(dir.filename());
  Leftovers found;
  std::error_code error;
  for (fs::directory_iterator it(dir.parent_path(), error), end; !error && it != end;
       it.increment(error)) {
    const std::string name = file_system::CoreName(it->path().filename());
    std::error_code typeError;
    // symlink_status does not follow links, so a symbolic link to a directory is passed over, and
    // so is an entry whose type cannot be read.
    if (!fs::is_directory(it->symlink_status(typeError))) continue;
    if (IsSiblingName(name, dirName, kEarlierKind)) found.earlier.push_back(it->path());
    if (IsSiblingName(name, dirName, kStagingKind)) found.staging.push_back(it->path());
  }
  // Directory iteration has no set order; sorting keeps the notes in the same order from call to
  // call.
  std::sort(found.earlier.begin(), found.earlier.end());
  std::sort(found.staging.begin(), found.staging.end());
  return found;
}

// A missing directory or a link to one counts as holding nothing. is_empty returns false on
// failure, which alone would read as "has entries", so the error is tested after it.
bool HoldsEntries(const fs::path& dir) {
  std::error_code error;
  return fs::is_directory(fs::symlink_status(dir, error)) && !fs::is_empty(dir, error) && !error;
}

std::string Quoted(const fs::path& path) {
  return "'" + Escaped(file_system::CoreName(path)) + "'";
}

void Rename(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::rename(from, to, error);
  if (error) throw FileSystemFailure(error, file_system::CoreName(from));
}

}  // namespace

std::vector<std::string> RecoverInterruptedSweeps(const fs::path& dir,
                                                  const std::string& shownDir) {
  Leftovers left = FindLeftovers(dir);
  std::vector<std::string> notes;
  std::error_code error;
  const bool dirMissing = fs::symlink_status(dir, error).type() == fs::file_type::not_found;
  // With two or more earlier sweeps there is no telling which belongs in DIR, so none is moved and
  // each gets a warning below.
  if (dirMissing && left.earlier.size() == 1) {
    const fs::path earlier = left.earlier.front();
    std::string note = "an interrupted sweep had moved the earlier sweep of '" + Escaped(shownDir) +
                       "' aside to " + Quoted(earlier);
    // The runs' logs were on their way into the new sweep.
    const auto withLogs =
        std::find_if(left.staging.begin(), left.staging.end(),
                     [](const fs::path& p) { return HoldsEntries(p / kLogsName); });
    // Logs already in the earlier sweep are not replaced. They move before the sweep itself does:
    // if the second rename fails, DIR is still missing and the next call can finish the job.
    if (withLogs != left.staging.end() && !fs::exists(earlier / kLogsName, error)) {
      Rename(*withLogs / kLogsName, earlier / kLogsName);
      note += ", and its logs/ into " + Quoted(*withLogs);
    }
    Rename(earlier, dir);
    notes.push_back(note + ": it is back in '" + Escaped(shownDir) + "'");
    // This path is now DIR, so the loop below must not warn about it. The staging directories stay
    // listed, the one that gave up its logs included.
    left.earlier.clear();
  }
  for (const std::vector<fs::path>* kept : {&left.earlier, &left.staging}) {
    for (const fs::path& path : *kept) {
      notes.push_back("warning: " + Quoted(path) + " is left from an interrupted sweep of '" +
                      Escaped(shownDir) +
                      "' and is kept as it is: look into it, and remove it when nothing in it is "
                      "needed");
    }
  }
  return notes;
}

}  // namespace velmor::sweep
