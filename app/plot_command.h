#pragma once

#include <optional>
#include <ostream>
#include <string>

namespace velmor {

// velmor --plot DIR IMAGE: writes the trade-off chart of the BLM sweep in DIR to IMAGE (PNG or
// SVG by its suffix), as the Sweep Results window draws it, with the runs' outputs found from
// `runDir` when given (a sweep copied back from a cluster). Needs the application, on any
// platform plugin. Returns the exit status: 0 written (a sweep still running is said on
// `err`), 1 nothing to draw or a file that does not read or write, 2 an IMAGE of another kind.
int PlotSweep(const std::string& dir, const std::string& image,
              const std::optional<std::string>& runDir, std::ostream& err);

}  // namespace velmor
