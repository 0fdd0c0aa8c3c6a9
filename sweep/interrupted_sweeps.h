#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace velmor::sweep {

// What interrupted sweeps of `dir` left beside it. Where DIR is missing and one DIR.old-*
// holds the earlier sweep an interrupted replacement moved aside, it goes back to DIR, with
// the logs that replacement had moved into its DIR.new-*. Everything else is kept where it is.
// Returns a note for each: what was found, and where it is now. Only while the sweep's lock is
// held. Throws FileAccessError when the earlier sweep cannot be put back.
std::vector<std::string> RecoverInterruptedSweeps(const std::filesystem::path& dir,
                                                  const std::string& shownDir);

}  // namespace velmor::sweep
