/*
 * Turns the judgement stored in a sweep's results into lines of advice. JudgementNotes fixes the
 * order: flagged settings, the reason BLM has no effect, the trade-off, then the NUMITNS and SPF
 * calibrations. The helpers append to one shared list and add nothing where their part of the
 * results is absent. They read the results without changing them, and the judging itself is
 * already done, so wording and the choice of what to say are settled here.
 */
#include "sweep/judgement_notes.h"

#include <algorithm>

#include "sweep/results_table.h"

namespace velmor::sweep {

namespace {

std::string Number(double value) {
  return ResultsNumber(value);
}

// "a", "a and b", "a, b and c".
std::string Listed(const std::vector<std::string>& items) {
  // The last item is joined with "and", the ones before it with commas; a single item stands alone
  // and an empty list gives empty text.
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += i + 1 == items.size() ? " and " : ", ";
    text += items[i];
  }
  return text;
}

std::string ValuesName(const OtherValues& values) {
  std::string text;
  for (const auto& [keyword, value] : values)
    text += (text.empty() ? "" : ", ") + keyword + ' ' + value;
  return text;
}

// "BLM 10: " before a calibration made at other values, nothing when it is the only one.
std::string At(const OtherValues& values) {
  return values.empty() ? std::string() : ValuesName(values) + ": ";
}

// A setting flagged TargetsMissed must have a best run, since `best` is read here without a test.
// The other flag does not need it.
std::string FlagNote(const SettingResults& setting, SettingFlag flag) {
  std::string why;
  if (flag == SettingFlag::TargetsMissed) {
    const double missed = setting.best->row.missingValues;
    why = "its best run misses " + Number(missed) + (missed == 1 ? " target" : " targets");
  } else {
    why = "another setting's best run scores lower at its BLM";
  }
  return SettingName(setting) + ": " + why + " (" + SettingFlagName(flag) +
         "): " + SettingFlagAdvice(flag);
}

// Five replicates with knees at 10, 30 and 12 and a median knee at 12 give "medians 12; replicates
// 10 to 30, 2 of 5 without a bend". One replicate shows no spread, so it is not mentioned.
std::string Confidence(const KneeConfidence& knee) {
  std::string text = "medians " + (knee.mediansBlm ? Number(*knee.mediansBlm) : "no bend");
  if (knee.replicates > 1) {
    text += "; replicates ";
    const std::vector<double>& blms = knee.replicateBlms;
    if (blms.empty()) {
      text += "no bend";
    } else {
      // The knees are in seed order, not sorted, so both ends have to be searched for. The list is
      // not empty here, so both iterators can be read.
      const auto [low, high] = std::minmax_element(blms.begin(), blms.end());
      text += *low == *high ? Number(*low) : Number(*low) + " to " + Number(*high);
      if (blms.size() < knee.replicates)
        text += ", " + std::to_string(knee.replicates - blms.size()) + " of " +
                std::to_string(knee.replicates) + " without a bend";
    }
  }
  return text;
}

// The order of the early returns decides what is said: left-out settings are reported even when
// BLM has no effect or there is no knee, but the edge and slope notes need a knee.
void TradeoffNotes(const SweepResults& results, std::vector<std::string>& notes) {
  if (!results.blm || !results.tradeoff || results.tradeoff->points.empty()) return;
  const BlmJudgement& blm = *results.blm;
  if (!blm.leftOut.empty()) {
    std::vector<std::string> names;
    for (const std::size_t s : blm.leftOut) names.push_back(SettingName(results.settings[s]));
    // With 2 of 8 settings left out, the note says that the trade-off rests on 6 of 8 settings.
    notes.push_back("the trade-off leaves out " + Listed(names) +
                    ", whose runs are not all there: it rests on " +
                    std::to_string(results.settings.size() - blm.leftOut.size()) + " of " +
                    std::to_string(results.settings.size()) + " settings");
  }
  // JudgementNotes has already given the reason. Going on could add the advice to widen the BLM
  // range, which does not help where BLM changes nothing.
  if (results.noEffect) return;
  if (!blm.knee) {
    notes.push_back(kNoBendAdvice);
    return;
  }
  const KneeConfidence& knee = *blm.knee;
  notes.push_back("the trade-off bends at BLM " + Number(knee.blm) + " (" + Confidence(knee) +
                  "), cost " + Number(knee.cost) + ", boundary " + Number(knee.boundary) +
                  ": a value to look at, not a verdict");
  // A knee at the edge adds a second note and does not replace the first, so the reader gets the
  // value together with the doubt about it.
  if (knee.atEdge) {
    std::vector<std::string> add;
    for (const double value : knee.add) add.push_back(Number(value));
    notes.push_back(
        "the knee is next to an end of the front: the bend may lie beyond it; add BLM " +
        Listed(add));
  }
  // There are three cases: a slope with a value is reported, one without a value is explained by
  // what the sweep lacks, and with no slope at all nothing is said.
  if (blm.cohon && blm.cohon->blm) {
    notes.push_back("the slope between the ends (the Cohon value) is BLM " +
                    Number(*blm.cohon->blm));
  } else if (blm.cohon) {
    std::vector<std::string> lacks;
    // Both ends can be lacking at once; Listed then joins the two with "and".
    if (blm.cohon->lacksLow)
      lacks.push_back("a lowest BLM of 0 or at most " + Number(blm.cohon->lowAtMost));
    if (blm.cohon->lacksHigh)
      lacks.push_back("a highest of at least " + Number(blm.cohon->highAtLeast));
    notes.push_back("the slope between the ends (the Cohon value) needs " + Listed(lacks) +
                    ", which the sweep lacks");
  }
}

void IterationNotes(const SweepResults& results, std::vector<std::string>& notes) {
  for (const IterationCalibration& calibration : results.iterations) {
    // A single step has nothing to be compared with, so it is skipped and not reported as "not
    // converged".
    if (calibration.steps.size() < 2) continue;
    notes.push_back(At(calibration.at) +
                    (calibration.converged
                         ? "converged at NUMITNS " + Number(*calibration.converged)
                         : std::string("not converged over this range: add higher values")));
  }
}

void SpfNotes(const SweepResults& results, std::vector<std::string>& notes) {
  for (const SpfCalibration& calibration : results.spf) {
    if (calibration.steps.empty()) continue;
    // This test comes first because the counts of met targets do not cover every run when a target
    // file is missing. "that reads" is added when some files are there but cannot be read.
    if (calibration.targetFilesMissing) {
      notes.push_back(At(calibration.at) +
                      "the SPF calibration needs a target file for each run (SAVERUN and "
                      "SAVETARGMET on): some runs have none" +
                      (calibration.unreadTargetFiles.empty() ? "" : " that reads"));
    } else if (calibration.allMetFrom) {
      // The multiplier is the lowest from which all targets are met, so the higher steps need no
      // mention.
      notes.push_back(At(calibration.at) + "every feature meets its target from SPF ×" +
                      Number(*calibration.allMetFrom));
    } else if (const SpfStep& last = calibration.steps.back(); last.missed.empty()) {
      // Nothing is missed at the highest multiplier, yet no multiplier meets every target: that is
      // taken to mean there are no targets to meet.
      notes.push_back(At(calibration.at) + "no feature has a target");
    } else {
      // Only the highest multiplier is reported, as the steps are ordered by it. A target counts
      // as met when at least kMetShare (0.9) of the runs meet it, so a missed one fails in more
      // than 10 % of them.
      const bool one = last.missed.size() == 1;
      notes.push_back(At(calibration.at) + "at SPF ×" + Number(last.multiplier) + " " +
                      Listed(last.missed) +
                      (one ? " still misses its target" : " still miss their targets") +
                      " in more than " + Number((1 - kMetShare) * 100) + " % of runs");
    }
  }
}

}  // namespace

// `file` means something different in each case: the run's parameter file when it names no
// boundary, the boundary file itself when that is not there. It is not used for equal boundary
// lengths.
std::string NoEffectNote(const NoEffect& noEffect) {
  std::string why;
  switch (noEffect.reason) {
    case NoEffect::Reason::NoBoundaryName:
      why = noEffect.file + " names no boundary file (BOUNDNAME)";
      break;
    case NoEffect::Reason::NoBoundaryFile:
      why = "the boundary file " + noEffect.file + " is not there";
      break;
    case NoEffect::Reason::SameBoundary:
      why = "every setting's best run has the same boundary length";
      break;
  }
  return "BLM has no effect here: " + why;
}

std::string SettingName(const SettingResults& setting) {
  return ValuesName(setting.values);
}

std::vector<std::string> JudgementNotes(const SweepResults& results) {
  std::vector<std::string> notes;
  for (const SettingResults& setting : results.settings) {
    // A setting that carries both flags gets two notes, each with its own advice.
    for (const SettingFlag flag : setting.flags) notes.push_back(FlagNote(setting, flag));
  }
  if (results.noEffect) notes.push_back(NoEffectNote(*results.noEffect));
  TradeoffNotes(results, notes);
  IterationNotes(results, notes);
  SpfNotes(results, notes);
  return notes;
}

}  // namespace velmor::sweep
