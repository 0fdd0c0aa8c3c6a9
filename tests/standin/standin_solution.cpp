/*
 * Makes up which planning units each run selects and writes these selections out.
 * ReadPlanningUnits loads the units, SelectUnits gives one vector of flags a run, and
 * WriteSolutions turns them into the files the SAVE switches ask for. Units, flags and runs are
 * matched by position alone, so the order of the units must not change between selecting and
 * writing. The selections share only the run parameters with the scores from SolveRuns; neither is
 * computed from the other.
 */
#include "tests/standin/standin_solution.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <random>
#include <string_view>

#include "check/table_layout.h"
#include "tests/standin/standin_outputs.h"
#include "tests/standin/standin_table.h"

namespace velmor::standin {

namespace {

// The share of the free units a reserve takes.
constexpr double kReserveShare = 0.4;

std::string SolutionText(const RunParameters& run, int mode, const std::vector<PlanningUnit>& units,
                         const std::vector<bool>& selected) {
  std::string text;
  if (mode == 3) text = "PUID," + run.bestFieldName + '\n';
  if (mode == 2) text = "\"planning_unit\",\"solution\"\n";
  for (std::size_t u = 0; u < units.size(); ++u) {
    const std::string id = std::to_string(units[u].id);
    // Without a header a selected unit is its id alone, an unselected one "id,0" in any mode.
    if (mode == 1) {
      // In mode 1, unit 12 gives the line "12" when selected and "12,0" when not.
      text += selected[u] ? id + '\n' : id + ",0\n";
    } else {
      text += id + (selected[u] ? ",1\n" : ",0\n");
    }
  }
  return text;
}

// Each selection needs a flag for every unit. A unit that no run selected is still listed, with 0.
std::string CountsText(int mode, const std::vector<PlanningUnit>& units,
                       const std::vector<std::vector<bool>>& selections) {
  const char delimiter = mode == 1 ? '\t' : ',';
  std::string text = mode == 1 ? "" : "\"planning_unit\",\"number\"\n";
  // From the file's last unit to its first, as Trenova lists them.
  for (std::size_t u = units.size(); u-- > 0;) {
    long count = 0;
    for (const std::vector<bool>& selection : selections) count += selection[u] ? 1 : 0;
    text += std::to_string(units[u].id) + delimiter + std::to_string(count) + '\n';
  }
  return text;
}

}  // namespace

std::vector<PlanningUnit> ReadPlanningUnits(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw RunStop("Cannot open planning unit file " + path);
  std::string line;
  std::getline(in, line);
  const TableHeader header(line);
  auto column = [&](std::string_view name) { return header.column(name); };
  const auto id = column("id");
  if (!id) throw RunStop("The planning unit file " + path + " has no id column");
  const auto status = column("status");
  const auto x = column("xloc");
  const auto y = column("yloc");

  std::vector<PlanningUnit> units;
  std::vector<std::string_view> fields;
  while (std::getline(in, line)) {
    if (check::IsEmptyLine(line)) continue;
    // The delimiter found in the header holds for all rows. `fields` holds views, so the numbers
    // are taken out before the next getline overwrites `line`.
    check::SplitFields(line, header.delimiter(), fields);
    auto field = [&](std::optional<std::size_t> at) { return FieldAt(fields, at); };
    PlanningUnit unit;
    unit.id = std::strtoll(field(id).c_str(), nullptr, 10);
    // strtol gives 0 for text that is not a number, which makes such a unit a free one in
    // SelectUnits.
    unit.status = static_cast<int>(std::strtol(field(status).c_str(), nullptr, 10));
    unit.x = std::strtod(field(x).c_str(), nullptr);
    unit.y = std::strtod(field(y).c_str(), nullptr);
    units.push_back(unit);
  }
  // If either coordinate column is missing, both coordinates are replaced by places on a square
  // grid in file order. Ten units give a side of 4, so the last, index 9, lands at x 1, y 2. With
  // no units the side is 0, but the loop that divides by it does not run.
  if (!x || !y) {
    const auto side = static_cast<std::size_t>(std::ceil(std::sqrt(double(units.size()))));
    for (std::size_t u = 0; u < units.size(); ++u) {
      units[u].x = static_cast<double>(u % side);
      units[u].y = static_cast<double>(u / side);
    }
  }
  return units;
}

std::vector<std::vector<bool>> SelectUnits(const RunParameters& run,
                                           const std::vector<PlanningUnit>& units,
                                           std::size_t runs) {
  const double s = Compactness(run.blm);
  double left = 0, right = 0, bottom = 0, top = 0;
  for (std::size_t u = 0; u < units.size(); ++u) {
    // The first unit sets the bounds; starting them from 0 would stretch the box to the origin.
    left = u == 0 ? units[u].x : std::min(left, units[u].x);
    right = u == 0 ? units[u].x : std::max(right, units[u].x);
    bottom = u == 0 ? units[u].y : std::min(bottom, units[u].y);
    top = u == 0 ? units[u].y : std::max(top, units[u].y);
  }
  const double cx = (left + right) / 2, cy = (bottom + top) / 2;
  // Half the diagonal of the box, so that the distances below run from 0 to 1 like the noise. The
  // lower bound avoids dividing by 0 when all units lie at one point.
  const double reach = std::max(1e-9, std::hypot(right - cx, top - cy));

  std::vector<std::vector<bool>> selections;
  for (std::size_t r = 0; r < runs; ++r) {
    // Each run has its own generator, so its selection does not depend on how many runs there are.
    // Seed 1 and index 2 give 1000005. The arithmetic is unsigned, so a negative seed wraps in a
    // defined way.
    std::mt19937_64 random(static_cast<std::uint64_t>(run.seed) * 1000003u + r);
    // Keeps the top 53 bits, as many as a double holds exactly, and scales them to at least 0 and
    // below 1.
    auto draw = [&random] { return static_cast<double>(random() >> 11) * 0x1.0p-53; };
    // A unit's rank: chance at a low BLM, its distance from the middle at a high one.
    std::vector<std::pair<double, std::size_t>> free;
    std::vector<bool> selected(units.size(), false);
    for (std::size_t u = 0; u < units.size(); ++u) {
      // Drawn before the status is looked at, so a change to one unit's status leaves the noise of
      // the others as it was.
      const double noise = draw();
      if (units[u].status == 2) selected[u] = true;
      // Status 2 is selected in every run and anything higher in none; neither enters the ranking
      // or counts towards the share.
      if (units[u].status >= 2) continue;
      const double distance = std::hypot(units[u].x - cx, units[u].y - cy) / reach;
      // With s 0.25, noise 0.8 and distance 0.4 the rank is 0.6 + 0.1 = 0.7; the lowest ranks are
      // taken.
      free.emplace_back((1 - s) * noise + s * distance, u);
    }
    // Equal ranks fall back to the unit's index, which keeps the result repeatable.
    std::sort(free.begin(), free.end());
    // Of 12 free units, 4.8 rounds to 5; units with status 2 come on top of these.
    const auto take = static_cast<std::size_t>(std::round(kReserveShare * double(free.size())));
    for (std::size_t i = 0; i < take; ++i) selected[free[i].second] = true;
    selections.push_back(std::move(selected));
  }
  return selections;
}

// `selections` must have an entry for each run, in the order of `runs`; `best` is an index into
// both, not a run number.
void WriteSolutions(const RunParameters& run, const std::vector<RunResult>& runs, std::size_t best,
                    const std::vector<PlanningUnit>& units,
                    const std::vector<std::vector<bool>>& selections) {
  if (runs.empty()) return;
  const std::string prefix = run.outputDir + run.scenname;
  if (run.saveRun != 0) {
    for (std::size_t r = 0; r < runs.size(); ++r) {
      char part[16];
      std::snprintf(part, sizeof part, "_r%05lld", static_cast<long long>(runs[r].run));
      WriteOutputFile(prefix + part + std::string(KindOf(run.saveRun).suffix),
                      SolutionText(run, run.saveRun, units, selections[r]));
    }
  }
  if (run.saveBest != 0) {
    WriteOutputFile(prefix + "_best" + std::string(KindOf(run.saveBest).suffix),
                    SolutionText(run, run.saveBest, units, selections[best]));
  }
  // Counts over all the selections, whether or not the files of the single runs were asked for.
  if (run.saveSumSoln != 0) {
    WriteOutputFile(prefix + "_ssoln" + std::string(KindOf(run.saveSumSoln).suffix),
                    CountsText(run.saveSumSoln, units, selections));
  }
}

}  // namespace velmor::standin
