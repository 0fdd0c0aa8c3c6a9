/*
 * Turns a target table into one FeatureTarget for each line that is not blank, finding the columns
 * by their header names, so their order in the file does not matter. A line that does not fit ends
 * the parse with an exception, and no partial list comes back.
 */
#include "sweep/target_file.h"

#include "sweep/output_table.h"
#include "sweep/sweep_failure.h"
#include "sweep/tsv_field.h"

namespace velmor::sweep {

std::vector<FeatureTarget> ParseTargets(std::string_view text) {
  const std::vector<std::string_view> lines = TextLines(text);
  if (lines.empty()) throw SweepFormatError("it is empty");
  const OutputColumns columns(lines[0]);
  const std::size_t idColumn = columns.At("Conservation Feature");
  const std::size_t nameColumn = columns.At("Feature Name");
  const std::size_t targetColumn = columns.At("Target");
  const std::size_t metColumn = columns.At("Target Met");

  std::vector<FeatureTarget> targets;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    const std::vector<std::string_view> fields = columns.RecordFields(lines[i], i + 1);
    const std::string_view met = fields[metColumn];
    // The match is exact: "Yes" or an empty cell is refused, not read as unmet.
    if (met != "yes" && met != "no") {
      throw SweepFormatError("line " + std::to_string(i + 1) + ": Target Met is '" +
                             std::string(met) + "', not yes or no");
    }
    targets.push_back({std::string(fields[idColumn]), std::string(fields[nameColumn]),
                       OutputNumber(fields[targetColumn], i + 1, "Target"), met == "yes"});
  }
  return targets;
}

}  // namespace velmor::sweep
