#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "check/check_control.h"
#include "check/finding.h"
#include "check/parameter_file_check.h"
#include "params/run_parameters.h"

namespace velmor::check {

class CheckCache;

// What a run check looks at: the set as Velmor reads or shows it, the parameter file's lines
// as they are or will be written, its style, its name as the findings give it, and the run
// directory: Trenova's working directory, which the input paths are relative to.
struct CheckRequest {
  TRunParameters params;
  std::vector<std::string> lines;
  TrenovaLines beyond;  // what Trenova reads past Velmor's lines
  FileStyle style = FileStyle::Freeform;
  std::string parameterFile;
  std::filesystem::path runDir = ".";
};

struct CheckReport {
  // In the order found: the parameter file's, then INPUTDIR and OUTPUTDIR, then each input
  // file (whether it is there, then its content) in the order of the plan.
  std::vector<Finding> findings;
  Tally tally;
  bool cancelled = false;  // the findings are those found before the stop
};

// The whole check: the parameter file, the directories, then each input file.
CheckReport RunCheck(const CheckRequest& request, const CheckControl& control = {});
// The same, with the directory probe (made anew only with `probeDirectories`) and the input
// files' content taken from `cache` while they stay the same.
CheckReport RunCheck(const CheckRequest& request, const CheckControl& control, CheckCache& cache,
                     bool probeDirectories);

}  // namespace velmor::check
