#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "sweep/sweep_manifest.h"

namespace velmor::sweep {

// A sweep's id has this many lower-case letters.
inline constexpr std::size_t kSweepIdLength = 4;

// A new id for a sweep of `runs` runs into `dir` whose runs' SCENNAME begins with the base's
// SCENNAME and the id (ScennamePrefix or RowScennamePrefix): not the earlier sweep's, not on a
// log of logs/, and not on a file of the runs' output directory `outputDir` (absolute, as
// Trenova resolves it). Throws SweepRefusal when no free one turns up.
std::string NewSweepId(const std::filesystem::path& dir,
                       const std::optional<sweep::SweepManifest>& earlier,
                       const std::string& baseScenname, std::size_t runs,
                       const std::filesystem::path& outputDir);

}  // namespace velmor::sweep
