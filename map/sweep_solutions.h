#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "check/planning_unit_table.h"
#include "sweep/sweep_results.h"

namespace velmor::map {

// What a setting's runs selected, by the planning unit's place in its file.
struct SettingSolutions {
  // The best run's solution, 1 selected: its `_rNNNNN`, or where SAVERUN was off the run
  // file's `_best`, Trenova's own choice, which may be another run (`fromTrenovasBest`).
  std::optional<std::vector<std::uint8_t>> best;
  bool fromTrenovasBest = false;
  // The share of the setting's runs that selected each unit, from their `_ssoln` files.
  std::optional<std::vector<double>> frequency;
  std::vector<std::uint32_t> selections;  // the count behind each share
  std::size_t frequencyRuns = 0;
  std::vector<std::string> problems;  // a file missing or that does not read, and why
};

struct SweepSolutions {
  std::string unitsFile;  // the base's planning unit file
  check::PlanningUnitTable units;
  std::vector<SettingSolutions> settings;  // as the results' settings
};

// The base's planning unit file, INPUTDIR and PUNAME from the sweep's run directory. Throws
// FileAccessError or ConversionError naming the base when it does not read.
std::string BaseUnitsFile(const sweep::SweepResults& results);

// The planning units and each setting's solutions. Throws FileAccessError or ConversionError
// when the planning unit file does not read; a solution that does not read is a problem of
// its setting.
SweepSolutions ReadSweepSolutions(const sweep::SweepResults& results);

}  // namespace velmor::map
