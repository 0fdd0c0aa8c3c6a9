#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "check/finding.h"
#include "check/parameter_file_check.h"

namespace velmor::check {

enum class InputKind {
  PlanningUnits,
  Species,
  PuVsSpecies,
  SpeciesOrder,  // the planning unit versus species file in species order, for the penalties
  Penalties,
  Boundaries,
  BlockDefinitions
};
inline constexpr std::size_t kInputKindCount = 7;

// What the run's settings make of the input files' content.
struct RunSettings {
  bool anneals = false;     // the run mode anneals
  bool asymmetric = false;  // ASYMMETRICCONNECTIVITY on: boundaries count one way
  bool operator==(const RunSettings&) const = default;
};

// A directory or input file that the parameter file names, where Trenova will look for it.
struct NamedPath {
  std::string keyword;                // INPUTDIR, PUNAME, ...
  std::string value;                  // as the parameter file gives it
  std::string path;                   // as the user opens it, from the run directory
  std::optional<std::uint64_t> line;  // the keyword's line in the parameter file
};

struct InputFile {
  InputKind kind = InputKind::PlanningUnits;
  NamedPath where;
  Severity missing = Severity::Error;  // when it is no readable file
};

// Everything the input-file part of the check depends on besides the files themselves.
struct InputPlan {
  std::string parameterFile;  // as findings name it
  std::filesystem::path runDir;
  std::optional<NamedPath> inputDir;
  std::optional<NamedPath> outputDir;
  std::vector<InputFile> files;  // in the order of the report; empty without INPUTDIR
  bool boundaryCounts = false;   // BLM (or CM in its place) is not 0
  RunSettings settings;
  std::optional<NamedPath> scenario;  // SCENNAME, as a path under OUTPUTDIR
  // SAVEANNEALINGTRACE and SAVEITIMPTRACE when on, with the directory Trenova writes them to.
  std::vector<NamedPath> traces;
  bool saveLog = false;  // SAVELOG on
};

InputPlan PlanInputs(const TrenovaValues& values, const std::string& parameterFile,
                     const std::filesystem::path& runDir);

}  // namespace velmor::check
