/*
 * Draws random ids until one clashes with nothing found on disk. NewSweepId lists the logs folder
 * and the output directory once, then tests each draw against the earlier sweep's id and against
 * both sets of names by prefix.
 */
#include "sweep/sweep_id.h"

#include <random>
#include <set>
#include <system_error>

#include "params/file_system.h"
#include "sweep/run_names.h"
#include "sweep/sweep_names.h"
#include "sweep/sweep_plan.h"

namespace velmor::sweep {

namespace fs = std::filesystem;

namespace {

std::set<std::string> EntryNames(const fs::path& dir) {
  std::set<std::string> names;
  std::error_code error;
  // An error ends the loop without a throw, so a missing directory gives an empty set and no
  // clashes.
  for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
    names.insert(file_system::CoreName(it->path().filename()));
  }
  return names;
}

// Whether a name in `names` begins with `prefix`.
bool AnyBegins(const std::set<std::string>& names, const std::string& prefix) {
  // In sorted order, names beginning with the prefix follow directly from this point, so looking
  // at one is enough.
  const auto at = names.lower_bound(prefix);
  return at != names.end() && at->compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

std::string NewSweepId(const fs::path& dir, const std::optional<sweep::SweepManifest>& earlier,
                       const std::string& baseScenname, std::size_t runs,
                       const fs::path& outputDir) {
  const std::set<std::string> logs = EntryNames(dir / sweep::kLogsName);
  const std::set<std::string> outputs = EntryNames(outputDir);
  std::random_device entropy;
  std::uniform_int_distribution<int> letter('a', 'z');
  for (int attempt = 0; attempt < 1000; ++attempt) {
    std::string id;
    for (std::size_t i = 0; i < kSweepIdLength; ++i) id += static_cast<char>(letter(entropy));
    if (earlier && earlier->id == id) continue;
    if (AnyBegins(logs, id + '_')) continue;
    // Either form of SCENNAME may be in use, so both prefixes must be free.
    if (AnyBegins(outputs, ScennamePrefix(baseScenname, id)) ||
        AnyBegins(outputs, RowScennamePrefix(baseScenname, id, runs))) {
      continue;
    }
    return id;
  }
  throw SweepRefusal("no free sweep id: the output directory " + file_system::CoreName(outputDir) +
                     " holds too many sweeps' outputs");
}

}  // namespace velmor::sweep
