#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "sweep/sweep_results.h"

namespace velmor::cli {

// results --write-layer OUT: a GeoPackage of the sweep's layer (recorded or found) with its id
// field and, a setting, best_TAG (1 selected, 0 not) and freq_TAG (the share of its runs).
// Returns the exit status: 0 written, 1 written with some settings' columns empty (their runs
// have no solutions), 2 nothing written (the message on `err`).
int WriteSweepLayer(const sweep::SweepResults& results, const std::string& out, std::ostream& err);

}  // namespace velmor::cli
