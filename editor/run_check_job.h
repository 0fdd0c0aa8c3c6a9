#pragma once

// The window's run check without Qt: what one run looks at, what it gives back, and what the
// runs keep between them. A run works on a thread of its own; nothing here touches a widget.

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "check/check_control.h"
#include "check/finding.h"
#include "check/input_files_check.h"
#include "check/input_plan.h"
#include "check/run_check.h"

namespace velmor {

// A finding as the window shows it, with the keyword whose control it concerns: the
// parameter's own, or for the content of an input file the keyword that names the file.
// Empty when no keyword is concerned.
struct WindowFinding {
  check::Finding finding;
  std::string keyword;
};

struct WindowCheckReport {
  std::vector<WindowFinding> findings;
  check::Tally tally;
  bool cancelled = false;  // stopped before the end: not to be shown
};

// One run. From the window: the set and the lines its freeform writer would write, and the
// fields whose text a save could not convert. From the disk: the file to read, read by the
// run itself.
struct RunCheckJob {
  check::CheckRequest request;  // runDir, parameterFile and style always; the rest for the window
  std::optional<std::string> diskFile;     // the parameter file to read, as the core opens it
  std::vector<WindowFinding> unconverted;  // shown before the check's own findings
  // Whether to try the directories anew: a probe file is created in OUTPUTDIR, so a run while
  // editing takes the last probe of the same directories.
  bool probeDirectories = true;
};

// What the runs keep: the last probe of the directories, and the content of the input files
// by their paths, sizes and times of change. A run that needs the content a running read is
// reading waits for that read instead of reading again; a run that needs other content ends
// that read. Safe to use from several runs at once.
class RunCheckCache {
 public:
  RunCheckCache() = default;
  RunCheckCache(const RunCheckCache&) = delete;
  RunCheckCache& operator=(const RunCheckCache&) = delete;

  std::vector<check::Finding> Directories(const check::InputPlan& plan, bool probe);
  // The content findings, one entry per plan file; cancelled when `control.stop` ended the
  // wait or the read.
  check::InputFilesResult InputFiles(const check::InputPlan& plan,
                                     const check::CheckControl& control);

  // Everything is read and probed anew from now on.
  void Forget();
  // Ends the read in progress, for good: no run will need it.
  void StopReading();

 private:
  struct DirectoryProbe {
    std::optional<check::NamedPath> inputDir;
    std::optional<check::NamedPath> outputDir;
    std::vector<check::Finding> findings;
  };
  struct Read {
    check::InputFilesKey key;
    std::stop_source stop;
    bool finished = false;
    check::InputFilesResult result;
  };

  std::mutex mutex_;
  std::condition_variable_any readDone_;
  std::optional<DirectoryProbe> probe_;
  std::shared_ptr<Read> reading_;  // the read in progress
  std::shared_ptr<Read> read_;     // the last complete read
};

// The whole run: the parameter file, the directories, the input files. A parameter file that
// cannot be read is one finding; so is a failure of the check itself.
WindowCheckReport RunWindowCheck(RunCheckJob job, RunCheckCache& cache,
                                 const check::CheckControl& control);

}  // namespace velmor
