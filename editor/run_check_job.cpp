/*
 * Carries out one check of a parameter file and gathers what it finds, in order: the file itself,
 * its directories, then the presence and content of each input file. Runs on several threads share
 * a RunCheckCache, whose mutex guards the last directory probe, the last complete read and the
 * read in progress. The slow disk work is done with the mutex released, and its outcome is stored
 * under the lock afterwards.
 */
#include "editor/run_check_job.h"

#include <exception>

#include "check/check_input.h"
#include "check/directory_check.h"
#include "check/parameter_file_check.h"
#include "params/failures.h"

namespace velmor {
namespace {

// Two absent paths count as the same. The line number is left out on purpose: a keyword that
// merely moved keeps the earlier probe, and Restamped gives its findings the new line.
bool SamePlace(const std::optional<check::NamedPath>& a, const std::optional<check::NamedPath>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || (a->keyword == b->keyword && a->value == b->value && a->path == b->path);
}

// A directory finding of an earlier probe, named as this run names its file and lines.
check::Finding Restamped(check::Finding finding, const check::InputPlan& plan) {
  finding.file = plan.parameterFile;
  const std::optional<check::NamedPath>& where =
      finding.keyword == "INPUTDIR" ? plan.inputDir : plan.outputDir;
  if (where) finding.line = where->line;
  return finding;
}

check::Finding FileFinding(const std::string& file, std::string message) {
  check::Finding finding;
  finding.severity = check::Severity::Error;
  finding.code = check::Code::FileMissing;
  finding.file = file;
  finding.message = std::move(message);
  return finding;
}

void Append(std::vector<WindowFinding>& into, std::vector<check::Finding>& findings,
            const std::string* keyword = nullptr) {
  for (check::Finding& finding : findings) {
    // The keyword is copied before the finding is moved from. A given `keyword` replaces the
    // finding's own, as for content findings, which concern the keyword that names the file.
    std::string concerned = keyword ? *keyword : finding.keyword;
    into.push_back({std::move(finding), std::move(concerned)});
  }
}

}  // namespace

std::vector<check::Finding> RunCheckCache::Directories(const check::InputPlan& plan, bool probe) {
  {
    // This inner scope frees the mutex before CheckDirectories, so a slow directory does not hold
    // up other runs. If two runs probe at once, the later to finish is kept.
    const std::lock_guard lock(mutex_);
    if (!probe && probe_ && SamePlace(probe_->inputDir, plan.inputDir) &&
        SamePlace(probe_->outputDir, plan.outputDir)) {
      std::vector<check::Finding> findings;
      for (const check::Finding& finding : probe_->findings)
        findings.push_back(Restamped(finding, plan));
      return findings;
    }
  }
  std::vector<check::Finding> findings = check::CheckDirectories(plan);
  const std::lock_guard lock(mutex_);
  probe_ = DirectoryProbe{plan.inputDir, plan.outputDir, findings};
  return findings;
}

check::InputFilesResult RunCheckCache::InputFiles(const check::InputPlan& plan,
                                                  const check::CheckControl& control) {
  const check::InputFilesKey key = check::InputFilesKeyOf(plan);
  std::unique_lock lock(mutex_);
  for (;;) {
    if (control.stop.stop_requested()) return {{}, true};
    if (read_ && read_->key == key) return read_->result;
    if (!reading_ || !(reading_->key == key)) break;
    // Another run is reading just this: its result will do.
    const std::shared_ptr<Read> other = reading_;
    // Wakes when the other read finishes or this run is stopped. If that read was cancelled, the
    // loop goes round: a stopped run returns cancelled, another looks again for a read to share or
    // starts its own.
    readDone_.wait(lock, control.stop, [&] { return other->finished; });
    if (other->finished && !other->result.cancelled) return other->result;
  }

  if (reading_) reading_->stop.request_stop();
  // Shared, because runs waiting on this read still need its result after `reading_` has been
  // reset or points to a newer read.
  const auto read = std::make_shared<Read>();
  read->key = key;
  reading_ = read;
  lock.unlock();

  // The read stops when a run needs other content, not when this run is overtaken by one that
  // needs the same.
  check::CheckControl readControl = control;
  readControl.stop = read->stop.get_token();
  check::InputFilesResult result = check::CheckInputFiles(plan, readControl);

  lock.lock();
  read->finished = true;
  read->result = result;
  // A cancelled read is incomplete, so it must not answer later runs.
  if (!result.cancelled) read_ = read;
  // A run needing other content may have put its own read here meanwhile. If run A reads one key
  // and run B stops it for another, A comes back to find B's read and must leave it.
  if (reading_ == read) reading_.reset();
  readDone_.notify_all();
  return result;
}

void RunCheckCache::Forget() {
  const std::lock_guard lock(mutex_);
  probe_.reset();
  read_.reset();
}

// Request the stop of the runs themselves first, as ~RunCheckRunner does: a waiting run that is
// not stopped would take the cancelled read as a reason to start a new one.
void RunCheckCache::StopReading() {
  const std::lock_guard lock(mutex_);
  if (reading_) reading_->stop.request_stop();
}

WindowCheckReport RunWindowCheck(RunCheckJob job, RunCheckCache& cache,
                                 const check::CheckControl& control) {
  WindowCheckReport report;
  check::CheckRequest& request = job.request;
  const std::string& name = request.parameterFile;
  report.findings = std::move(job.unconverted);
  try {
    if (job.diskFile) {
      try {
        check::CheckRequest read = check::ReadCheckInput(*job.diskFile, request.style);
        request.params = std::move(read.params);
        request.lines = std::move(read.lines);
      } catch (const std::exception& failure) {
        report.findings.push_back(
            {FileFinding(name, FailureText(failure.what()) + " Velmor cannot check the file, and "
                                                             "Trenova cannot run from it."),
             {}});
        return report;
      }
    }
    check::ParameterFileResult parameterFile =
        check::CheckParameterFile(request.params, request.lines, request.style, name);
    const check::InputPlan plan = check::PlanInputs(parameterFile.values, name, request.runDir);
    std::vector<check::Finding> directories = cache.Directories(plan, job.probeDirectories);
    std::vector<std::vector<check::Finding>> presence = check::CheckFilesPresent(plan);
    check::InputFilesResult contents = cache.InputFiles(plan, control);
    report.cancelled = contents.cancelled;

    Append(report.findings, parameterFile.findings);
    Append(report.findings, directories);
    // Presence and content findings are interleaved, so those of one file stand together. The size
    // checks matter when a run is stopped before reading: InputFiles then returns an empty list.
    for (std::size_t i = 0; i < plan.files.size(); ++i) {
      if (i < presence.size()) Append(report.findings, presence[i]);
      if (i < contents.byFile.size())
        Append(report.findings, contents.byFile[i], &plan.files[i].where.keyword);
    }
  } catch (const std::exception& failure) {
    // The checks all run before the first Append, so when one of them throws, the report holds
    // just the unconverted fields and this finding.
    report.findings.push_back(
        {FileFinding(name, std::string("The check stopped: ") + failure.what()), {}});
  }
  std::vector<check::Finding> all;
  for (const WindowFinding& shown : report.findings) all.push_back(shown.finding);
  report.tally = check::TallyOf(all);
  return report;
}

}  // namespace velmor
