#pragma once

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "params/parameter_file.h"

namespace velmor::cli {

// Where a line that a freeform save of `file` keeps as it is (a kept line, or one of the tail)
// is one on which Trenova finds `keyword`, the value that set or sweep writes for it is not the
// one Trenova runs with: that line overrides it, or stops the run. Prints why on `err`, naming
// `path` and the line, and returns true. `own` is a kept line that the save itself rewrites.
bool KeptLineOverrides(const LoadedFile& file, const std::string& path, std::string_view keyword,
                       std::ostream& err, std::optional<std::size_t> own = std::nullopt);

// Prints on `err` each keyword line that a freeform save of `file` drops.
void ListDroppedLines(const LoadedFile& file, const std::string& path, std::ostream& err);

// How a message shows a line of `file`: "line N" and, in the tail, that Velmor does not show it.
std::string LinePlace(const LoadedFile& file, std::size_t index, std::size_t number);

}  // namespace velmor::cli
