/*
 * Plans the BLM values of a first sweep around the ratio of total cost to total boundary length,
 * and keeps a sentence that explains the ratio.
 */
#include "sweep/blm_range.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "check/run_inputs.h"
#include "params/trenova_line_scan.h"
#include "sweep/shown_text.h"
#include "sweep/sweep_failure.h"

namespace velmor::sweep {

double TwoSignificantDigits(double value) {
  char text[32];
  // One digit before the point and one after: 0.0632 becomes 6.3e-02, then 0.063.
  std::snprintf(text, sizeof text, "%.1e", value);
  return std::strtod(text, nullptr);
}

PlannedBlmRange PlanBlmRange(const std::string& base, FileStyle style,
                             const std::filesystem::path& runDir) {
  const check::RunInputs inputs = check::FindRunInputs(base, style, runDir);
  const check::CostAndBoundary totals = check::TotalCostAndBoundary(inputs);
  // This must come before the division and before the units and boundaries are dereferenced.
  if (!totals.problem.empty()) {
    throw SweepRefusal("BLM=auto finds no range: " + Escaped(totals.problem));
  }
  PlannedBlmRange range;
  range.ratio = totals.cost / totals.boundary;
  range.how = "R = " + NumberText(range.ratio) + ", the total planning unit cost " +
              NumberText(totals.cost) + " (" + Escaped(inputs.units->path) +
              ") over the total boundary length " + NumberText(totals.boundary) + " (" +
              Escaped(inputs.boundaries->path) + ")";
  range.values.push_back(0);
  // Half powers of ten: a ratio of 2 gives 0.02, 0.063, 0.2, 0.63, 2, 6.3, 20, 63 and 200, then
  // 20000 from the line after the loop.
  for (int step = -4; step <= 4; ++step) {
    range.values.push_back(TwoSignificantDigits(range.ratio * std::pow(10.0, step / 2.0)));
  }
  range.values.push_back(TwoSignificantDigits(range.ratio * 1e4));
  return range;
}

}  // namespace velmor::sweep
