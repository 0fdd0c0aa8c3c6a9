/*
 * Turns the values read from the parameter file into a plan of the paths and settings that the
 * later checks work from. Directories are resolved first, because the file names are joined to
 * them: the scenario and traces need OUTPUTDIR, the input files INPUTDIR. A keyword that is not
 * given leaves its entry out and raises no finding here.
 */
#include "check/input_plan.h"

#include "check/trenova_paths.h"
#include "params/trenova_run_modes.h"

namespace velmor::check {

namespace {

// With a directory, the value is a file name under it; with null, the value is itself a directory.
// Either way the path is then taken from the run directory.
std::optional<NamedPath> Named(const TrenovaValues& values, std::string_view keyword,
                               const std::filesystem::path& runDir, const std::string* directory) {
  const TrenovaValue* value = values.Of(keyword);
  if (value == nullptr) return std::nullopt;
  NamedPath named;
  named.keyword = std::string(keyword);
  named.value = value->read.text;
  named.line = value->line;
  const std::string trenovaPath =
      directory ? TrenovaPath(*directory, named.value) : TrenovaDirectory(named.value);
  named.path = PathFromRunDirectory(runDir, trenovaPath);
  return named;
}

// A keyword that is not given counts the same as one set to 0.
bool On(const TrenovaValues& values, std::string_view keyword) {
  const TrenovaValue* value = values.Of(keyword);
  return value != nullptr && value->read.number != 0;
}

}  // namespace

InputPlan PlanInputs(const TrenovaValues& values, const std::string& parameterFile,
                     const std::filesystem::path& runDir) {
  InputPlan plan;
  plan.parameterFile = parameterFile;
  plan.runDir = runDir;
  plan.inputDir = Named(values, "INPUTDIR", runDir, nullptr);
  plan.outputDir = Named(values, "OUTPUTDIR", runDir, nullptr);
  const TrenovaValue* blm = values.Of("BLM");
  // CM counts only when BLM is not given at all: BLM 0 with CM 1 leaves boundaryCounts false.
  if (blm == nullptr) blm = values.Of("CM");
  plan.boundaryCounts = blm != nullptr && blm->read.number != 0;
  std::optional<TrenovaRunMode> mode;
  if (const TrenovaValue* value = values.Of("RUNMODE")) mode = RunModeOf(value->read.number);
  plan.settings.anneals = mode && mode->annealing;
  plan.settings.asymmetric = On(values, "ASYMMETRICCONNECTIVITY");
  plan.saveLog = On(values, "SAVELOG");
  if (plan.outputDir) {
    const std::string& directory = plan.outputDir->value;
    plan.scenario = Named(values, "SCENNAME", runDir, &directory);
    for (std::string_view trace : {"SAVEANNEALINGTRACE", "SAVEITIMPTRACE"}) {
      if (!On(values, trace)) continue;
      // Trenova writes the trace under OUTPUTDIR twice over.
      NamedPath named;
      named.keyword = std::string(trace);
      // The value is a switch and names no path, so it is kept as text for the findings only.
      named.value = NumberText(values.Of(trace)->read.number);
      named.line = values.Of(trace)->line;
      named.path =
          PathFromRunDirectory(runDir, TrenovaPath(directory, TrenovaDirectory(directory)));
      plan.traces.push_back(std::move(named));
    }
  }
  if (!plan.inputDir) return plan;

  const std::string& directory = plan.inputDir->value;
  const auto add = [&](InputKind kind, std::string_view keyword, Severity missing) {
    if (auto named = Named(values, keyword, runDir, &directory)) {
      plan.files.push_back({kind, std::move(*named), missing});
      return true;
    }
    return false;
  };
  // The order of these calls is the order of reading: the planning units and species must come
  // before the files that refer to their ids.
  add(InputKind::PlanningUnits, "PUNAME", Severity::Error);
  add(InputKind::Species, "SPECNAME", Severity::Error);
  add(InputKind::PuVsSpecies, "PUVSPRNAME", Severity::Error);
  add(InputKind::SpeciesOrder, "MATRIXSPORDERNAME", Severity::Error);
  // Read only where the run mode takes the penalties from it.
  if (mode && mode->penaltyFile) add(InputKind::Penalties, "PENALTYNAME", Severity::Error);
  // Without boundaries the run goes on, and only the boundary modifier loses its effect.
  const Severity boundary = plan.boundaryCounts ? Severity::Error : Severity::Warning;
  // CONNECTIONNAME is looked at only when BOUNDNAME is not given, so a plan holds at most one
  // boundary file.
  if (!add(InputKind::Boundaries, "BOUNDNAME", boundary)) {
    add(InputKind::Boundaries, "CONNECTIONNAME", boundary);
  }
  add(InputKind::BlockDefinitions, "BLOCKDEFNAME", Severity::Error);
  return plan;
}

}  // namespace velmor::check
