#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sweep/judgement.h"
#include "sweep/summary_file.h"
#include "sweep/sweep_manifest.h"
#include "sweep/tradeoff.h"

namespace velmor::sweep {

// Where a setting stands: every run has its summary; no summary yet; fewer runs than NUMREPS
// of every file; a run ended in failure or its summary does not read.
enum class SettingStatus { Ok, Missing, Partial, Failed };
const char* SettingStatusName(SettingStatus status);  // "ok", "missing", "partial", "failed"

// A run file of the setting that failed, and why (from its log where there is one).
struct RunProblem {
  std::string file;
  std::string reason;
};

// The best run of a setting: the lowest Score of its summaries.
struct BestRun {
  std::string file;  // the run file whose summary holds it
  SummaryRow row;
};

struct Medians {
  double score = 0;
  double cost = 0;
  double boundary = 0;
};

// One run file of a setting and what Trenova wrote for it.
struct RunFileResults {
  std::string file;       // in the sweep's directory
  std::string tag;        // its name without ".dat"
  std::string outputDir;  // OUTPUTDIR, SCENNAME and the switches, as the file holds them
  std::string scenname;
  std::string seed;  // its RANDSEED as sweep.tsv lists it; empty when RANDSEED is not swept
  // The boundary file as Trenova opens it from the run directory; none without a BOUNDNAME.
  std::optional<std::string> boundaryFile;
  bool boundaryFound = false;
  int saveRun = 0;
  int saveTargets = 0;           // SAVETARGMET
  std::size_t expectedRuns = 0;  // NUMREPS
  bool read = false;             // its summary read
  bool cancelled = false;        // its status says it was cancelled: it counts as not run
  std::vector<SummaryRow> rows;
  std::vector<std::string> logEnd;  // a failed run's last lines of screen output
};

// One setting of a sweep: the runs that differ only in RANDSEED (its replicates).
struct SettingResults {
  std::vector<std::pair<std::string, std::string>> values;  // keyword, value as show prints it
  std::vector<RunFileResults> files;
  std::size_t runs = 0;          // repeat runs with a summary row
  std::size_t expectedRuns = 0;  // NUMREPS of each of its files, summed
  std::optional<BestRun> best;
  std::optional<Medians> median;
  SettingStatus status = SettingStatus::Missing;
  std::vector<RunProblem> problems;
  std::vector<SettingFlag> flags;  // in SettingFlag's order
};

// What a sweep's runs wrote, one setting a row.
struct SweepResults {
  std::string dir;           // the sweep's directory as given
  std::string runDirectory;  // where its runs ran
  SweepManifest manifest;
  std::vector<std::string> keywords;  // swept, RANDSEED excluded
  std::vector<SettingResults> settings;
  std::size_t files = 0;             // run files of the sweep
  std::size_t filesWithResults = 0;  // of them, those whose summary reads
  // When BLM is the one keyword swept (besides seeds): each setting with a best run, by the
  // setting's order. `tradeoffSettings` maps its points to their settings. Its front and knee
  // are those of the settings that have all their runs and no flag.
  std::optional<Tradeoff> tradeoff;
  std::vector<std::size_t> tradeoffSettings;
  std::optional<BlmJudgement> blm;               // when BLM is swept alone
  std::optional<NoEffect> noEffect;              // when BLM is swept
  std::vector<IterationCalibration> iterations;  // when NUMITNS is swept, a value of the others
  std::vector<SpfCalibration> spf;               // when SPF is swept, a value of the others

  bool Complete() const;  // every setting ok
};

// Reads the sweep in `dir`: its manifest and sweep.tsv, each run's parameter file, and what
// Trenova wrote for it (the target files too for an SPF sweep), and judges it, with paths resolved
// from the run directory (`runDirOption`, else the manifest's). Throws FileAccessError or
// SweepFormatError when the manifest or the table does not read; a run's files that do not read
// make its setting failed.
SweepResults ReadSweepResults(const std::string& dir,
                              const std::optional<std::string>& runDirOption = std::nullopt);
// The same, taking from `cache` each run whose files did not change since the read that kept
// it, and keeping what it reads there.
class RunReadCache;
SweepResults ReadSweepResults(const std::string& dir,
                              const std::optional<std::string>& runDirOption, RunReadCache* cache);

// What the results of a sweep say: the flags of its settings, whether BLM has an effect, the
// trade-off and its knee, the NUMITNS and SPF calibrations (the SPF's from the runs' target
// files, those unchanged since `cache` kept them taken from it).
void JudgeSweep(SweepResults& results, RunReadCache* cache = nullptr);

}  // namespace velmor::sweep
