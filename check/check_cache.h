#pragma once

// What repeated checks of one run keep between them, for a caller that checks again while the
// parameter file changes (the window, as it is edited). Safe to use from several checks at once.

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <vector>

#include "check/check_control.h"
#include "check/finding.h"
#include "check/input_files_check.h"
#include "check/input_plan.h"

namespace velmor::check {

// The last probe of the directories, and the content of the input files by their paths, sizes
// and times of change. A check that needs the content a running read is reading waits for that
// read instead of reading again; a check that needs other content ends that read.
class CheckCache {
 public:
  CheckCache() = default;
  CheckCache(const CheckCache&) = delete;
  CheckCache& operator=(const CheckCache&) = delete;

  // Tries the directories anew with `probe`, or when they are others than last time: a probe
  // creates a file in OUTPUTDIR.
  std::vector<Finding> Directories(const InputPlan& plan, bool probe);
  // The content findings, one entry per plan file; cancelled when `control.stop` ended the
  // wait or the read.
  InputFilesResult InputFiles(const InputPlan& plan, const CheckControl& control);

  // Everything is read and probed anew from now on.
  void Forget();
  // Ends the read in progress, for good: no check will need it.
  void StopReading();

 private:
  struct DirectoryProbe {
    std::optional<NamedPath> inputDir;
    std::optional<NamedPath> outputDir;
    std::vector<Finding> findings;
  };
  struct Read {
    InputFilesKey key;
    std::stop_source stop;
    bool finished = false;
    InputFilesResult result;
  };

  std::mutex mutex_;
  std::condition_variable_any readDone_;
  std::optional<DirectoryProbe> probe_;
  std::shared_ptr<Read> reading_;  // the read in progress
  std::shared_ptr<Read> read_;     // the last complete read
};

}  // namespace velmor::check
