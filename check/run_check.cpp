#include "check/run_check.h"

#include "check/directory_check.h"
#include "check/input_files_check.h"
#include "check/input_plan.h"

namespace velmor::check {

namespace {

void Move(std::vector<Finding>& from, std::vector<Finding>& into) {
  for (Finding& finding : from) into.push_back(std::move(finding));
}

}  // namespace

std::vector<Finding> CombineFindings(std::vector<Finding> parameterFile,
                                     std::vector<Finding> directories,
                                     std::vector<std::vector<Finding>> presence,
                                     std::vector<std::vector<Finding>> contents) {
  std::vector<Finding> all = std::move(parameterFile);
  Move(directories, all);
  const std::size_t files = std::max(presence.size(), contents.size());
  for (std::size_t i = 0; i < files; ++i) {
    if (i < presence.size()) Move(presence[i], all);
    if (i < contents.size()) Move(contents[i], all);
  }
  return all;
}

CheckReport RunCheck(const CheckRequest& request, const CheckControl& control) {
  CheckReport report;
  ParameterFileResult parameterFile =
      CheckParameterFile(request.params, request.lines, request.style, request.parameterFile);
  const InputPlan plan = PlanInputs(parameterFile.values, request.parameterFile, request.runDir);
  std::vector<Finding> directories = CheckDirectories(plan);
  std::vector<std::vector<Finding>> presence = CheckFilesPresent(plan);
  InputFilesResult contents = CheckInputFiles(plan, control);
  report.cancelled = contents.cancelled;
  report.findings = CombineFindings(std::move(parameterFile.findings), std::move(directories),
                                    std::move(presence), std::move(contents.byFile));
  report.tally = TallyOf(report.findings);
  return report;
}

}  // namespace velmor::check
