#include "check/run_check.h"

#include <algorithm>

#include "check/check_cache.h"
#include "check/directory_check.h"
#include "check/input_files_check.h"
#include "check/input_plan.h"

namespace velmor::check {

namespace {

void Move(std::vector<Finding>& from, std::vector<Finding>& into, const std::string* concerns) {
  for (Finding& finding : from) {
    // Without `concerns` a finding concerns its own keyword; the findings on a file's content are
    // put under the parameter that names the file.
    finding.concerns = concerns ? *concerns : finding.keyword;
    into.push_back(std::move(finding));
  }
}

// With SAVELOG on, a message of Trenova's that holds a text (an input error names its file)
// is likely to crash the run instead: SAVELOG's warning becomes an error where such a finding
// is there. A missing OUTPUTDIR stops the run at the log before any input is read: that one
// error says it.
void SaveLogCrash(std::vector<Finding>& findings) {
  const auto saveLog = std::find_if(findings.begin(), findings.end(), [](const Finding& f) {
    return f.code == Code::TrenovaFault && f.keyword == "SAVELOG";
  });
  if (saveLog == findings.end()) return;
  std::uint64_t named = 0;
  for (const Finding& finding : findings) {
    if (finding.code == Code::DirMissing && finding.keyword == "OUTPUTDIR") return;
    if (finding.severity == Severity::Error && !finding.IsOmissionCount() &&
        (finding.file != saveLog->file || finding.code == Code::FileMissing ||
         finding.code == Code::DirMissing || finding.code == Code::DirNotWritable ||
         finding.code == Code::TrenovaFault)) {
      ++named;
    }
  }
  if (named == 0) return;
  saveLog->severity = Severity::Error;
  saveLog->message =
      "SAVELOG is on, and where Trenova reports an input error that names a file it is likely "
      "to crash instead (a segmentation fault without a message, seen in 4 to 7 runs of 10); " +
      std::to_string(named) + (named == 1 ? " such error is" : " such errors are") +
      " reported here. Set SAVELOG 0 to see Trenova's own messages.";
}

// The one sequence of the check; the slow parts come from `cache` where there is one.
CheckReport Sequence(const CheckRequest& request, const CheckControl& control, CheckCache* cache,
                     bool probeDirectories) {
  ParameterFileResult parameterFile = CheckParameterFile(
      request.params, request.lines, request.style, request.parameterFile, request.beyond);
  const InputPlan plan = PlanInputs(parameterFile.values, request.parameterFile, request.runDir);
  std::vector<Finding> directories =
      cache ? cache->Directories(plan, probeDirectories) : CheckDirectories(plan);
  // These are looked at anew in every check, even when the other directory findings come from the
  // cache.
  for (Finding& finding : CheckOutputFolders(plan)) directories.push_back(std::move(finding));
  std::vector<std::vector<Finding>> presence = CheckFilesPresent(plan);
  InputFilesResult contents =
      cache ? cache->InputFiles(plan, control) : CheckInputFiles(plan, control);

  CheckReport report;
  report.cancelled = contents.cancelled;
  Move(parameterFile.findings, report.findings, nullptr);
  Move(directories, report.findings, nullptr);
  // Both lists go by the position of the file in the plan, and either may be shorter than it.
  // Taking them in one loop puts a file's presence before its content.
  for (std::size_t i = 0; i < plan.files.size(); ++i) {
    if (i < presence.size()) Move(presence[i], report.findings, nullptr);
    if (i < contents.byFile.size())
      Move(contents.byFile[i], report.findings, &plan.files[i].where.keyword);
  }
  // This needs the findings of all parts, and may raise a warning to an error, so it stands after
  // the last Move and before the tally.
  if (plan.saveLog) SaveLogCrash(report.findings);
  report.tally = TallyOf(report.findings);
  return report;
}

}  // namespace

CheckReport RunCheck(const CheckRequest& request, const CheckControl& control) {
  // Without a cache the directories are checked in any case, so the last argument has no effect
  // here.
  return Sequence(request, control, nullptr, true);
}

CheckReport RunCheck(const CheckRequest& request, const CheckControl& control, CheckCache& cache,
                     bool probeDirectories) {
  return Sequence(request, control, &cache, probeDirectories);
}

}  // namespace velmor::check
