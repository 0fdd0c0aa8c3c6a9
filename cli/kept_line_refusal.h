#pragma once

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "sweep/kept_line_refusal.h"

namespace velmor::cli {

using sweep::LinePlace;

// Prints sweep::KeptLineOverride's reason on `err`; true when there is one.
bool KeptLineOverrides(const LoadedFile& file, const std::string& path, std::string_view keyword,
                       std::ostream& err, std::optional<std::size_t> own = std::nullopt);

// Prints on `err` each keyword line that a freeform save of `file` drops.
void ListDroppedLines(const LoadedFile& file, const std::string& path, std::ostream& err);

}  // namespace velmor::cli
