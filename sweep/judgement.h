#pragma once

// What a sweep's results say beyond the numbers: how firm the BLM trade-off's knee is, the
// slope between its ends, the settings whose best run cannot be compared, and the NUMITNS and
// SPF calibrations. Plain data; ReadSweepResults fills it (blm_judgement.h,
// iteration_calibration.h, spf_calibration.h).

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmor::sweep {

// Why a setting's best run is never the knee.
enum class SettingFlag {
  TargetsMissed,  // its best run misses targets: its cost is not comparable
  NotConverged,   // another setting's best run would score lower at this BLM
};
const char* SettingFlagName(SettingFlag flag);    // "targets-missed", "not-converged"
const char* SettingFlagAdvice(SettingFlag flag);  // "calibrate the SPF first", "raise NUMITNS"

// The values of the other swept keywords that a calibration is made at; empty when the
// calibrated keyword is the only one swept.
using OtherValues = std::vector<std::pair<std::string, std::string>>;

// The flag of a whole sweep where BLM changes nothing.
inline constexpr const char* kNoEffectFlag = "no-effect";

// Why BLM changes nothing in a sweep: there is nothing to calibrate.
struct NoEffect {
  enum class Reason {
    NoBoundaryName,  // a run's file has no BOUNDNAME
    NoBoundaryFile,  // the file it names is not there (`file`)
    SameBoundary,    // every setting's best run has the same boundary length
  };
  Reason reason = Reason::SameBoundary;
  std::string file;
};

// How firm the trade-off's knee is.
struct KneeConfidence {
  double blm = 0;
  double cost = 0;
  double boundary = 0;
  std::optional<double> mediansBlm;  // the knee of the settings' medians; none: they do not bend
  // With replicates (runs that differ in RANDSEED), each replicate's knee over its own best
  // runs, in the order of the seeds; `replicates` counts them, those without a bend included.
  std::vector<double> replicateBlms;
  std::size_t replicates = 0;
  // The knee is the front's second point from an end: the bend may lie beyond it. `add` holds
  // the BLM values to sweep as well that the sweep has not got, the inner side first: between
  // the knee and the end, and a tenth of the low end (none below BLM 0) or ten times the high.
  bool atEdge = false;
  std::vector<double> add;
};

// The slope between the ends (the Cohon value): |Δcost / Δboundary| between the best runs of
// the lowest and the highest BLM, when they lie far enough either side of the knee.
struct CohonSlope {
  std::optional<double> blm;
  // What the sweep lacks for it: a lowest BLM of 0 or at most `lowAtMost`, a highest of at
  // least `highAtLeast`.
  bool lacksLow = false;
  bool lacksHigh = false;
  double lowAtMost = 0;
  double highAtLeast = 0;
};

// The judgement of a sweep over BLM.
struct BlmJudgement {
  // Settings left out of the knee: they do not have all their runs. Indices into the settings.
  std::vector<std::size_t> leftOut;
  std::optional<KneeConfidence> knee;  // none: the trade-off does not bend
  std::optional<CohonSlope> cohon;     // with a knee
  std::optional<NoEffect> noEffect;
};

// One setting of a NUMITNS sweep.
struct IterationStep {
  std::size_t setting = 0;  // an index into the settings
  double numitns = 0;
  double bestScore = 0;
  double medianScore = 0;
  // How much lower the median score is than the previous step's, in % of it; none at the first.
  std::optional<double> gainPercent;
};

// A NUMITNS sweep at one value of the other swept keywords.
struct IterationCalibration {
  OtherValues at;
  std::vector<IterationStep> steps;  // by NUMITNS, over the settings that have all their runs
  // The smallest NUMITNS from which every later step improves the median by less than
  // kConvergedGainPercent; none: not converged over this range.
  std::optional<double> converged;
};

inline constexpr double kConvergedGainPercent = 0.5;

// One setting of an SPF sweep.
struct SpfStep {
  std::size_t setting = 0;
  double multiplier = 0;
  std::size_t withTarget = 0;  // features that have a target
  std::size_t met = 0;         // of them, met in at least kMetShare of the setting's runs
  // Every run of the setting has its own target file (SAVERUN and SAVETARGMET on).
  bool everyRunRead = false;
  std::vector<std::string> missed;  // the features not met, by name (else id)
};

// An SPF sweep at one value of the other swept keywords.
struct SpfCalibration {
  OtherValues at;
  std::vector<SpfStep> steps;  // by multiplier
  // The smallest multiplier from which every feature meets its target; none: some still miss
  // it at the highest (that step's `missed`).
  std::optional<double> allMetFrom;
  bool targetFilesMissing = false;  // some run has no target file of its own that reads
  // The target files that are there but do not read: file, and why.
  std::vector<std::pair<std::string, std::string>> unreadTargetFiles;
};

inline constexpr double kMetShare = 0.9;

}  // namespace velmor::sweep
