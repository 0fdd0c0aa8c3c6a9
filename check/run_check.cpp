#include "check/run_check.h"

#include "check/check_cache.h"
#include "check/directory_check.h"
#include "check/input_files_check.h"
#include "check/input_plan.h"

namespace velmor::check {

namespace {

void Move(std::vector<Finding>& from, std::vector<Finding>& into, const std::string* concerns) {
  for (Finding& finding : from) {
    finding.concerns = concerns ? *concerns : finding.keyword;
    into.push_back(std::move(finding));
  }
}

// The one sequence of the check; the slow parts come from `cache` where there is one.
CheckReport Sequence(const CheckRequest& request, const CheckControl& control, CheckCache* cache,
                     bool probeDirectories) {
  ParameterFileResult parameterFile =
      CheckParameterFile(request.params, request.lines, request.style, request.parameterFile);
  const InputPlan plan = PlanInputs(parameterFile.values, request.parameterFile, request.runDir);
  std::vector<Finding> directories =
      cache ? cache->Directories(plan, probeDirectories) : CheckDirectories(plan);
  std::vector<std::vector<Finding>> presence = CheckFilesPresent(plan);
  InputFilesResult contents =
      cache ? cache->InputFiles(plan, control) : CheckInputFiles(plan, control);

  CheckReport report;
  report.cancelled = contents.cancelled;
  Move(parameterFile.findings, report.findings, nullptr);
  Move(directories, report.findings, nullptr);
  for (std::size_t i = 0; i < plan.files.size(); ++i) {
    if (i < presence.size()) Move(presence[i], report.findings, nullptr);
    if (i < contents.byFile.size())
      Move(contents.byFile[i], report.findings, &plan.files[i].where.keyword);
  }
  report.tally = TallyOf(report.findings);
  return report;
}

}  // namespace

CheckReport RunCheck(const CheckRequest& request, const CheckControl& control) {
  return Sequence(request, control, nullptr, true);
}

CheckReport RunCheck(const CheckRequest& request, const CheckControl& control, CheckCache& cache,
                     bool probeDirectories) {
  return Sequence(request, control, &cache, probeDirectories);
}

}  // namespace velmor::check
