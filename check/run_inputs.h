#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check/input_plan.h"
#include "params/file_style.h"

namespace velmor::check {

// Where a run's planning unit, species and boundary files are, as Trenova opens them from the
// run directory; nothing for a file the parameter file does not name (or names without
// INPUTDIR). Throws FileAccessError when the parameter file cannot be read.
struct RunInputs {
  std::optional<NamedPath> inputDir;
  std::optional<NamedPath> units;
  std::optional<NamedPath> species;
  std::optional<NamedPath> boundaries;
};
RunInputs FindRunInputs(const std::string& parameterFile, FileStyle style,
                        const std::filesystem::path& runDir);

// The total cost of the planning units and the total length of the boundary records (a unit
// paired with itself included), each field read as Trenova reads it; a record whose value does
// not read adds nothing. `problem` says why there is no ratio of the two: no boundary file
// named or on disk, no cost column, a total of 0.
struct CostAndBoundary {
  double cost = 0;
  double boundary = 0;
  std::string problem;
};
// Throws FileAccessError when a file that is there cannot be read.
CostAndBoundary TotalCostAndBoundary(const RunInputs& inputs);

// A table's lines as Trenova reads them, for what a sweep rewrites of one: the delimiter it
// guesses from the header line, the header's names (trimmed, in lower case), a line's fields
// (trimmed, each a view into `line`), and a field read as a real or an integer (nothing where
// Trenova would not read it).
char TableDelimiter(std::string_view header);
std::vector<std::string> TableHeaderNames(std::string_view header, char delimiter);
std::vector<std::string_view> TableFields(std::string_view line, char delimiter);
std::optional<double> TableReal(std::string_view field);
std::optional<std::int32_t> TableInteger(std::string_view field);

}  // namespace velmor::check
