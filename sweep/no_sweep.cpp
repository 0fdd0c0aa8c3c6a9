/*
 * Finds sweep folders by the manifest in them and words the message for a directory that has none.
 * NoSweepMessage runs the same search on the directory and on its parent, so the message can point
 * to sweeps close by.
 */
#include "sweep/no_sweep.h"

#include <algorithm>
#include <filesystem>

#include "params/file_system.h"
#include "sweep/shown_text.h"
#include "sweep/sweep_names.h"

namespace velmor::sweep {

namespace {

namespace fs = std::filesystem;

std::string Listed(const std::vector<std::string>& folders) {
  std::string text;
  for (const std::string& folder : folders) text += (text.empty() ? "" : ", ") + Escaped(folder);
  return text;
}

}  // namespace

std::vector<std::string> SweepFoldersIn(const std::string& dir) {
  std::vector<std::string> folders;
  std::error_code error;
  // A directory that cannot be opened or read further ends the loop, and what was found so far is
  // returned.
  for (fs::directory_iterator it(file_system::NativePath(dir), error), end; !error && it != end;
       it.increment(error)) {
    // Kept apart from `error`, so that one entry that cannot be looked at does not end the search.
    std::error_code probe;
    if (it->is_directory(probe) && fs::is_regular_file(it->path() / kManifestName, probe))
      folders.push_back(file_system::CoreName(it->path().lexically_normal()));
  }
  std::sort(folders.begin(), folders.end());
  return folders;
}

std::optional<std::string> NoSweepMessage(const std::string& dir) {
  const fs::path path = file_system::NativePath(dir);
  std::error_code error;
  if (fs::is_regular_file(path / kManifestName, error)) return std::nullopt;
  std::string message = Escaped(dir) + " is no sweep: it has no " + kManifestName;
  const std::vector<std::string> in = SweepFoldersIn(dir);
  fs::path self = fs::absolute(path, error).lexically_normal();
  // Without this step the parent of "dir/" would be dir itself, and its own sweeps would be listed
  // as beside it.
  if (!self.has_filename()) self = self.parent_path();  // "dir/"
  std::vector<std::string> beside;
  for (const std::string& folder : SweepFoldersIn(file_system::CoreName(self.parent_path()))) {
    if (file_system::NativePath(folder) != self) beside.push_back(folder);
  }
  if (!in.empty()) message += "; the sweeps in it: " + Listed(in);
  if (!beside.empty()) message += "; the sweeps beside it: " + Listed(beside);
  if (in.empty() && beside.empty()) message += ", and no folder in it or beside it holds a sweep";
  return message;
}

}  // namespace velmor::sweep
