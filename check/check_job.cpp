/*
 * Runs one job and turns standard exceptions into findings, so that the caller still gets a
 * report. The job's own findings go in first, a read from disk then replaces the request's
 * parameters and lines, and RunCheck's findings follow. A failed read ends the job before
 * RunCheck.
 */
#include "check/check_job.h"

#include <exception>

#include "check/check_input.h"
#include "params/failures.h"

namespace velmor::check {
namespace {

Finding FileFinding(const std::string& file, std::string message) {
  Finding finding;
  finding.severity = Severity::Error;
  finding.code = Code::FileMissing;
  finding.file = file;
  finding.message = std::move(message);
  return finding;
}

}  // namespace

CheckReport RunCheckJob(CheckJob job, CheckCache& cache, const CheckControl& control) {
  CheckReport report;
  CheckRequest& request = job.request;
  const std::string& name = request.parameterFile;
  report.findings = std::move(job.unconverted);
  try {
    if (job.diskFile) {
      try {
        // The request read here carries diskFile as its parameterFile, so the job's own is kept:
        // findings are named after it.
        CheckRequest read = ReadCheckInput(*job.diskFile, request.style);
        request.params = std::move(read.params);
        request.lines = std::move(read.lines);
      } catch (const std::exception& failure) {
        report.findings.push_back(FileFinding(name, FailureText(failure.what()) +
                                                        " Velmor cannot check the file, and "
                                                        "Trenova cannot run from it."));
        report.tally = TallyOf(report.findings);
        return report;
      }
    }
    CheckReport checked = RunCheck(request, control, cache, job.probeDirectories);
    report.cancelled = checked.cancelled;
    for (Finding& finding : checked.findings) report.findings.push_back(std::move(finding));
  } catch (const std::exception& failure) {
    report.findings.push_back(
        FileFinding(name, std::string("The check stopped: ") + failure.what()));
  }
  // Counted anew over the joined list, as RunCheck's own tally lacks the job's findings.
  report.tally = TallyOf(report.findings);
  return report;
}

}  // namespace velmor::check
