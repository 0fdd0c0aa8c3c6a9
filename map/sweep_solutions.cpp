/*
 * Gathers what each setting of a sweep selected, as vectors indexed by a planning unit's place in
 * the base's unit file. ReadSweepSolutions reads that file first, builds an index from id to
 * place, and passes it to ReadBest and ReadFrequency for each setting. Both find their files
 * through OutputOf, which turns a run file's save switches into paths, and fetch the text through
 * ReadOutput. Trouble with a solution file is noted in the setting's problems and the reading goes
 * on, whereas an unreadable unit file ends it.
 */
#include "map/sweep_solutions.h"

#include <unordered_map>

#include "params/failures.h"
#include "params/file_system.h"
#include "params/parameter_file.h"
#include "params/trenova_paths.h"
#include "sweep/output_files.h"
#include "sweep/solution_file.h"
#include "sweep/sweep_failure.h"

namespace velmor::map {

namespace {

using UnitIndex = std::unordered_map<std::int64_t, std::size_t>;

// The run's output `part` as the switch `mode` names it, or empty when the switch is off.
std::optional<std::string> OutputOf(const sweep::SweepResults& results,
                                    const sweep::RunFileResults& run, std::string_view part,
                                    int mode) {
  const std::optional<std::string> suffix = sweep::OutputSuffix(mode);
  if (!suffix) return std::nullopt;
  return sweep::OutputPath(results.runDirectory, run.outputDir, run.scenname, part, *suffix);
}

// The file's text, or nothing with the problem said.
std::optional<std::string> ReadOutput(const std::string& path, SettingSolutions& setting) {
  // A missing file and an inaccessible one both give nothing and leave a line in `problems`, so
  // the callers add none of their own.
  try {
    std::optional<std::string> text = sweep::ReadFileIfAny(path);
    if (!text) setting.problems.push_back(path + " is missing");
    return text;
  } catch (const FileAccessError& error) {
    setting.problems.push_back(path + ": " + FailureText(error.what()));
    return std::nullopt;
  }
}

// Fills `best` from the run file that holds the setting's best row, and leaves it empty when the
// setting has no best. An exception from loading that file's parameters passes through to
// ReadSweepSolutions, which notes it as a problem.
void ReadBest(const sweep::SweepResults& results, const sweep::SettingResults& source,
              const UnitIndex& units, std::size_t unitCount, SettingSolutions& setting) {
  if (!source.best) return;
  for (const sweep::RunFileResults& run : source.files) {
    if (run.file != source.best->file) continue;
    std::optional<std::string> path =
        OutputOf(results, run, sweep::RunPart("_r", source.best->row.run), run.saveRun);
    if (!path) {
      // The parameters are loaded only here, when the run's own solution was not saved and the
      // file's best is the fallback.
      const int saveBest = LoadParameterFile(run.file, results.manifest.style).params.savebest;
      path = OutputOf(results, run, "_best", saveBest);
      setting.fromTrenovasBest = true;
    }
    if (!path) {
      setting.problems.push_back(run.file + " saves neither each run's solution nor the best");
      return;
    }
    const std::optional<std::string> text = ReadOutput(*path, setting);
    if (!text) return;
    try {
      // All start at 0, so a unit the solution does not list counts as not selected; an id that is
      // not in the unit file is dropped.
      std::vector<std::uint8_t> selected(unitCount, 0);
      for (const sweep::UnitSelection& unit : sweep::ParseSolution(*text)) {
        const auto at = units.find(unit.id);
        if (at != units.end()) selected[at->second] = unit.selected ? 1 : 0;
      }
      setting.best = std::move(selected);
    } catch (const sweep::SweepFormatError& error) {
      setting.problems.push_back(*path + ": " + error.what());
    }
    return;
  }
}

// Pools the counts of the setting's run files and divides by the runs behind them. With files of
// 10 and 30 runs that select a unit 4 and 20 times, its share is 24 / 40 = 0.6, so a file weighs
// as much as it has runs.
void ReadFrequency(const sweep::SweepResults& results, const sweep::SettingResults& source,
                   const UnitIndex& units, std::size_t unitCount, SettingSolutions& setting) {
  std::vector<std::uint32_t> counts(unitCount, 0);
  std::size_t runs = 0;
  for (const sweep::RunFileResults& run : source.files) {
    if (!run.read || run.rows.empty()) continue;
    int saveSumSoln = 0;
    try {
      saveSumSoln = LoadParameterFile(run.file, results.manifest.style).params.savesumsoln;
    } catch (const std::runtime_error& error) {
      setting.problems.push_back(run.file + ": " + FailureText(error.what()));
      continue;
    }
    const std::optional<std::string> path = OutputOf(results, run, "_ssoln", saveSumSoln);
    if (!path) {
      setting.problems.push_back(run.file + " saves no selection counts (SAVESUMSOLN 0)");
      continue;
    }
    const std::optional<std::string> text = ReadOutput(*path, setting);
    if (!text) continue;
    try {
      for (const sweep::UnitCount& unit : sweep::ParseSelectionCounts(*text)) {
        const auto at = units.find(unit.id);
        if (at != units.end()) counts[at->second] += static_cast<std::uint32_t>(unit.count);
      }
      // Added only once the file has parsed, so a missing or malformed one does not dilute the
      // shares; `frequencyRuns` then tells how many runs they rest on.
      runs += run.rows.size();
    } catch (const sweep::SweepFormatError& error) {
      setting.problems.push_back(*path + ": " + error.what());
    }
  }
  // With no usable file `frequency` stays empty, which tells "not known" from "never selected" and
  // keeps zero out of the division.
  if (runs == 0) return;
  std::vector<double> shares(unitCount);
  for (std::size_t u = 0; u < unitCount; ++u) shares[u] = double(counts[u]) / double(runs);
  setting.frequency = std::move(shares);
  setting.selections = std::move(counts);
  setting.frequencyRuns = runs;
}

}  // namespace

std::string BaseUnitsFile(const sweep::SweepResults& results) {
  const TRunParameters base =
      LoadParameterFile(results.manifest.base, results.manifest.style).params;
  return PathFromRunDirectory(file_system::NativePath(results.runDirectory),
                              TrenovaPath(TrenovaDirectory(base.indir), base.puname));
}

SweepSolutions ReadSweepSolutions(const sweep::SweepResults& results) {
  SweepSolutions solutions;
  solutions.unitsFile = BaseUnitsFile(results);
  solutions.units = check::ReadPlanningUnitTable(solutions.unitsFile);
  const std::size_t count = solutions.units.ids.size();
  UnitIndex units;
  units.reserve(count);
  // emplace keeps the first place of an id that occurs twice, so the repeat's own entries stay 0.
  for (std::size_t u = 0; u < count; ++u) units.emplace(solutions.units.ids[u], u);
  for (const sweep::SettingResults& setting : results.settings) {
    SettingSolutions read;
    try {
      ReadBest(results, setting, units, count, read);
    } catch (const std::runtime_error& error) {
      read.problems.push_back(FailureText(error.what()));
    }
    ReadFrequency(results, setting, units, count, read);
    // Pushed even after a failure, because the settings here are matched to results.settings by
    // position.
    solutions.settings.push_back(std::move(read));
  }
  return solutions;
}

}  // namespace velmor::map
