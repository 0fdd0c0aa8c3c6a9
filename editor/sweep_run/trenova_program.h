#pragma once

#include <QString>
#include <optional>
#include <string>

namespace velmor {

// The Trenova program a sweep runs: TRENOVA when the environment sets it, else `recorded` (the
// program a sweep's manifest records), else `trenova` on the PATH; empty when none is found.
QString FindTrenovaProgram(const std::optional<std::string>& recorded);

}  // namespace velmor
