#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "params/parameter_file.h"

namespace velmor::sweep {

// Where a line that a freeform save of `file` keeps as it is (a kept line, or one of the tail)
// is one on which Trenova finds `keyword`, the value that set or sweep writes for it is not the
// one Trenova runs with: that line overrides it, or stops the run. Returns why, naming `path`
// and the line; nothing when no such line. `own` is a kept line that the save itself rewrites.
std::optional<std::string> KeptLineOverride(const LoadedFile& file, const std::string& path,
                                            std::string_view keyword,
                                            std::optional<std::size_t> own = std::nullopt);

// A note for each keyword line that a freeform save of `file` drops.
std::vector<std::string> DroppedLineNotes(const LoadedFile& file, const std::string& path);

// How a message shows a line of `file`: "line N" and, in the tail, that Velmor does not show it.
std::string LinePlace(const LoadedFile& file, std::size_t index, std::size_t number);

}  // namespace velmor::sweep
