#include "check/check_cache.h"

#include "check/directory_check.h"

namespace velmor::check {
namespace {

bool SamePlace(const std::optional<NamedPath>& a, const std::optional<NamedPath>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || (a->keyword == b->keyword && a->value == b->value && a->path == b->path);
}

// A directory finding of an earlier probe, named as this check names its file and lines.
Finding Restamped(Finding finding, const InputPlan& plan) {
  finding.file = plan.parameterFile;
  const std::optional<NamedPath>& where =
      finding.keyword == "INPUTDIR" ? plan.inputDir : plan.outputDir;
  if (where) finding.line = where->line;
  return finding;
}

}  // namespace

std::vector<Finding> CheckCache::Directories(const InputPlan& plan, bool probe) {
  {
    const std::lock_guard lock(mutex_);
    if (!probe && probe_ && SamePlace(probe_->inputDir, plan.inputDir) &&
        SamePlace(probe_->outputDir, plan.outputDir)) {
      std::vector<Finding> findings;
      for (const Finding& finding : probe_->findings) findings.push_back(Restamped(finding, plan));
      return findings;
    }
  }
  std::vector<Finding> findings = CheckDirectories(plan);
  const std::lock_guard lock(mutex_);
  probe_ = DirectoryProbe{plan.inputDir, plan.outputDir, findings};
  return findings;
}

InputFilesResult CheckCache::InputFiles(const InputPlan& plan, const CheckControl& control) {
  const InputFilesKey key = InputFilesKeyOf(plan);
  std::unique_lock lock(mutex_);
  for (;;) {
    if (control.stop.stop_requested()) return {{}, true};
    if (read_ && read_->key == key) return read_->result;
    if (!reading_ || !(reading_->key == key)) break;
    // Another check is reading just this: its result will do.
    const std::shared_ptr<Read> other = reading_;
    readDone_.wait(lock, control.stop, [&] { return other->finished; });
    if (other->finished && !other->result.cancelled) return other->result;
  }

  if (reading_) reading_->stop.request_stop();
  const auto read = std::make_shared<Read>();
  read->key = key;
  reading_ = read;
  lock.unlock();

  // The read stops when a check needs other content, not when this check is overtaken by one
  // that needs the same.
  CheckControl readControl = control;
  readControl.stop = read->stop.get_token();
  InputFilesResult result = CheckInputFiles(plan, readControl);

  lock.lock();
  read->finished = true;
  read->result = result;
  if (!result.cancelled) read_ = read;
  if (reading_ == read) reading_.reset();
  readDone_.notify_all();
  return result;
}

void CheckCache::Forget() {
  const std::lock_guard lock(mutex_);
  probe_.reset();
  read_.reset();
}

void CheckCache::StopReading() {
  const std::lock_guard lock(mutex_);
  if (reading_) reading_->stop.request_stop();
}

}  // namespace velmor::check
