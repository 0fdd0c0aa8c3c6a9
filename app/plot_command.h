#pragma once

#include <optional>
#include <ostream>
#include <string>

namespace velmor {

// velmor --plot DIR IMAGE: writes the trade-off chart of the BLM sweep in DIR to IMAGE (PNG or
// SVG by its suffix), as the Sweep Results window draws it, with the runs' outputs found from
// `runDir` when given (a sweep copied back from a cluster). With a planning unit layer (`layer`,
// else the one the sweep records or the one found beside its base) it draws the best solution
// of every setting on the layer instead, unless `chart` asks for the chart whatever layer there
// is. Needs the application, on any platform plugin.
// Returns the exit status: 0 written (a sweep still running is said on `err`), 1 nothing to
// draw or a file that does not read or write, 2 an IMAGE of another kind, one that would land
// on a file of the sweep (its table, a run file, a log, an output), or a layer asked of a build
// without map support.
int PlotSweep(const std::string& dir, const std::string& image,
              const std::optional<std::string>& runDir, const std::optional<std::string>& layer,
              bool chart, std::ostream& err);

}  // namespace velmor
