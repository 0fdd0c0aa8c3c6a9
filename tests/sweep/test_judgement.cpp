// The judgement of made-up sweeps whose answer is known: best runs on an exact front (each the
// cheapest reserve at its own BLM), replicates around it, and the cases that mislead.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "sweep/blm_judgement.h"
#include "sweep/iteration_calibration.h"
#include "sweep/judgement_notes.h"
#include "sweep/spf_calibration.h"
#include "sweep/sweep_results.h"

namespace velmor::sweep {
namespace {

struct Outcome {
  double cost = 0;
  double boundary = 0;
  double missing = 0;
};

// The best reserve at a BLM: cost 10000 + 4000 s^3 for boundary 1000 - 800 s, s up to 1. The
// front bends at BLM 3 over 0 to 100 and at 10 over 1 to 30.
Outcome Optimum(double blm) {
  // The least of cost + blm * boundary lies where 12000 s^2 = 800 blm, so s^2 = blm / 15. From BLM
  // 15 up s stays at 1: BLM 30 and 100 give the same reserve, cost 14000 and boundary 200.
  const double s = std::min(1.0, std::sqrt(blm / 15));
  return {10000 + 4000 * s * s * s, 1000 - 800 * s};
}

// A run off the front by the two factors; above 1 they make it worse on that axis. The missing
// targets are carried over unscaled.
Outcome Scaled(Outcome run, double cost, double boundary) {
  return {run.cost * cost, run.boundary * boundary, run.missing};
}

// Takes a copy because it sorts. It needs at least one value, which Add checks before calling; an
// even count gives the mean of the middle two.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Builds in memory the results that reading a finished sweep would give, one setting per Add in
// the order added. Tests index `settings` by that order, and JudgeSweep then works on the same
// object.
class Sweep {
 public:
  explicit Sweep(std::vector<std::string> keywords) { results_.keywords = std::move(keywords); }

  // A setting of the sweep: its values and each seed's runs.
  Sweep& Add(OtherValues values,
             const std::vector<std::pair<std::string, std::vector<Outcome>>>& seeds,
             SettingStatus status = SettingStatus::Ok) {
    SettingResults setting;
    setting.values = std::move(values);
    // Stays 0 in a setting without a BLM, as in a sweep of SPF alone, so a score there is the
    // plain cost.
    double blm = 0;
    for (const auto& [keyword, value] : setting.values) {
      if (keyword == "BLM") blm = std::stod(value);
    }
    std::vector<double> scores, costs, boundaries;
    for (const auto& [seed, runs] : seeds) {
      RunFileResults file;
      // The setting is appended only at the end, so the size is still its own index: the first
      // setting's seed 2 gives run0-2.dat.
      file.file = "run" + std::to_string(results_.settings.size()) + "-" + seed + ".dat";
      file.seed = seed;
      file.boundaryFile = "input/bound.dat";
      file.boundaryFound = true;
      file.read = true;
      for (const Outcome& run : runs) {
        SummaryRow row;
        row.run = static_cast<long>(file.rows.size() + 1);
        row.cost = run.cost;
        row.boundary = run.boundary;
        row.missingValues = run.missing;
        row.score = run.cost + blm * run.boundary;
        file.rows.push_back(row);
        scores.push_back(row.score);
        costs.push_back(row.cost);
        boundaries.push_back(row.boundary);
        // Strictly less, so the first of equal runs stays the best. The file name is copied here,
        // before `file` is moved into the setting.
        if (!setting.best || row.score < setting.best->row.score)
          setting.best = BestRun{file.file, row};
      }
      setting.files.push_back(std::move(file));
    }
    setting.runs = scores.size();
    if (!scores.empty())
      setting.median = Medians{Median(scores), Median(costs), Median(boundaries)};
    setting.status = status;
    results_.settings.push_back(std::move(setting));
    return *this;
  }

  // Each BLM's one run on the front.
  Sweep& Front(const std::vector<std::string>& blms) {
    for (const std::string& blm : blms) Add({{"BLM", blm}}, {{"", {Optimum(std::stod(blm))}}});
    return *this;
  }

  // Judges in place and returns a reference into this object, so the Sweep has to outlive it. A
  // test that needs unusual settings changes them through results() first.
  SweepResults& Judged() {
    JudgeSweep(results_);
    return results_;
  }
  SweepResults& results() { return results_; }

 private:
  SweepResults results_;
};

TEST(Judgement, TheKneeComesWithTheMediansKneeAndEachReplicatesKnee) {
  // Seed 1 finds the front; seed 2 a worse reserve at BLM 10, seed 3 at BLM 3, which moves its
  // own knee to 10.
  Sweep sweep({"BLM"});
  for (const char* blm : {"0", "1", "3", "10", "30", "100"}) {
    const Outcome best = Optimum(std::stod(blm));
    const std::string value = blm;
    // With three seeds the median passes over the one poor run. At BLM 3 the median cost is seed
    // 2's, 1.001 times the best, and at BLM 10 seed 3's, 1.002 times, so the medians still bend at
    // 3.
    sweep.Add({{"BLM", value}},
              {{"1", {best}},
               {"2", {value == "10" ? Scaled(best, 1.02, 1.6) : Scaled(best, 1.001, 1.01)}},
               {"3", {value == "3" ? Scaled(best, 1.01, 1.3) : Scaled(best, 1.002, 1.02)}}});
  }
  const SweepResults& results = sweep.Judged();
  ASSERT_TRUE(results.blm && results.blm->knee);
  const KneeConfidence& knee = *results.blm->knee;
  EXPECT_EQ(knee.blm, 3);
  EXPECT_DOUBLE_EQ(knee.cost, Optimum(3).cost);
  EXPECT_EQ(knee.mediansBlm, 3);
  EXPECT_EQ(knee.replicates, 3u);
  // One entry for each seed whose own runs bend: seeds 1 and 2 at 3, seed 3 at 10.
  EXPECT_EQ(knee.replicateBlms, (std::vector<double>{3, 3, 10}));
  EXPECT_FALSE(knee.atEdge);
  EXPECT_TRUE(results.blm->leftOut.empty());
  ASSERT_TRUE(results.tradeoff && results.tradeoff->knee);
  EXPECT_EQ(results.tradeoff->points[*results.tradeoff->knee].blm, 3);
  for (const SettingResults& setting : results.settings) EXPECT_TRUE(setting.flags.empty());
}

TEST(Judgement, SettingsWithoutAllTheirRunsAreLeftOutAndNamed) {
  Sweep sweep({"BLM"});
  sweep.Front({"0", "1"});
  // BLM 3 has half its runs: on the front as it stands, but not judged.
  sweep.Add({{"BLM", "3"}}, {{"", {Optimum(3)}}}, SettingStatus::Partial);
  sweep.Front({"10", "30", "100"});
  const SweepResults& results = sweep.Judged();
  // Index 2 is BLM 3. Without it the bend is found over 0, 1, 10, 30 and 100 and moves from 3 to
  // 10.
  EXPECT_EQ(results.blm->leftOut, (std::vector<std::size_t>{2}));
  ASSERT_TRUE(results.blm->knee);
  EXPECT_EQ(results.blm->knee->blm, 10);
  // The partial setting keeps its point in the trade-off although the knee may not rest on it.
  EXPECT_EQ(results.tradeoff->points.size(), 6u);
}

TEST(Judgement, AKneeNextToAnEndNamesTheValuesToAdd) {
  const struct {
    std::vector<std::string> blms;
    double knee;
    // A value on each side of an edge knee: for 10 in 1 to 30, 17 splits the gap up to 30 and 300
    // is ten times the high end. For 3 next to BLM 0, 0.3 is a tenth of the knee.
    std::vector<double> add;
  } cases[] = {
      {{"1", "3", "10", "30"}, 10, {17, 300}},    // next to the high end
      {{"0", "3", "10", "30", "100"}, 3, {0.3}},  // next to BLM 0: nothing lies below it
      {{"0", "1", "3", "10", "30", "100"}, 3, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.blms.size());
    Sweep sweep({"BLM"});
    const SweepResults& results = sweep.Front(c.blms).Judged();
    ASSERT_TRUE(results.blm->knee);
    EXPECT_EQ(results.blm->knee->blm, c.knee);
    EXPECT_EQ(results.blm->knee->atEdge, !c.add.empty());
    EXPECT_EQ(results.blm->knee->add, c.add);
  }
}

TEST(Judgement, ValuesBetweenTwoBlmValuesAreRoundedAsFarAsTheyStayBetween) {
  const struct {
    // The results follow the geometric mean: 10 and 30 give 17.3, so 17. For 1000 and 1100 it is
    // 1048.8, which two digits would round onto the end 1000, so a third is kept: 1050. A zero end
    // has no useful geometric mean and gives a tenth of the other, and the ends may come in either
    // order.
    double a, b, between;
  } cases[] = {{10, 30, 17}, {3, 10, 5.5}, {1000, 1100, 1050}, {0, 10, 1}, {3000, 1000, 1700}};
  for (const auto& c : cases) EXPECT_EQ(ValueBetween(c.a, c.b), c.between) << c.a << " " << c.b;
}

TEST(Judgement, TheCohonSlopeNeedsTheEndsFarFromTheKnee) {
  Sweep wide({"BLM"});
  const SweepResults& results = wide.Front({"0", "1", "3", "10", "30", "100", "1000"}).Judged();
  ASSERT_TRUE(results.blm->cohon);
  // The slope between the front's two ends: cost rises from 10000 to 14000 while the boundary
  // falls from 1000 to 200, which makes 5.
  EXPECT_EQ(results.blm->cohon->blm, 4000.0 / 800);

  Sweep narrow({"BLM"});
  const SweepResults& lacking = narrow.Front({"1", "3", "10", "30", "100"}).Judged();
  ASSERT_TRUE(lacking.blm->knee && lacking.blm->cohon);
  const CohonSlope& cohon = *lacking.blm->cohon;
  EXPECT_FALSE(cohon.blm);
  EXPECT_TRUE(cohon.lacksLow);
  EXPECT_TRUE(cohon.lacksHigh);
  // The ends have to lie a factor of 100 from the knee on both sides. A knee at 10 asks for a BLM
  // of at most 0.1 and one of at least 1000, and this sweep covers only 1 to 100.
  EXPECT_DOUBLE_EQ(cohon.lowAtMost, lacking.blm->knee->blm / 100);
  EXPECT_DOUBLE_EQ(cohon.highAtLeast, lacking.blm->knee->blm * 100);
}

TEST(Judgement, BestRunsThatMissTargetsOrDidNotConvergeAreFlaggedAndNeverTheKnee) {
  Sweep sweep({"BLM"});
  sweep.Front({"0", "1"});
  Outcome missing = Optimum(3);
  missing.missing = 2;
  sweep.Add({{"BLM", "3"}}, {{"", {missing}}});
  sweep.Front({"10"});
  // Too few iterations: BLM 30 ends worse on both axes than BLM 10.
  sweep.Add({{"BLM", "30"}}, {{"", {Scaled(Optimum(10), 1.01, 1.2)}}});
  sweep.Front({"100"});
  const SweepResults& results = sweep.Judged();
  EXPECT_EQ(results.settings[2].flags, (std::vector<SettingFlag>{SettingFlag::TargetsMissed}));
  // Index 4 is BLM 30. Its best run costs more and has more boundary than the run at BLM 10, so it
  // cannot be the cheapest reserve at any BLM.
  EXPECT_EQ(results.settings[4].flags, (std::vector<SettingFlag>{SettingFlag::NotConverged}));
  for (const std::size_t s : {0u, 1u, 3u, 5u}) EXPECT_TRUE(results.settings[s].flags.empty()) << s;
  ASSERT_TRUE(results.blm->knee);
  EXPECT_EQ(results.blm->knee->blm, 10);
  // Flagged settings are kept as points of the trade-off; they are only barred from being the
  // knee.
  EXPECT_EQ(results.tradeoff->points.size(), 6u);
  EXPECT_STREQ(SettingFlagName(SettingFlag::NotConverged), "not-converged");
  EXPECT_STREQ(SettingFlagAdvice(SettingFlag::TargetsMissed), "calibrate the SPF first");
}

TEST(Judgement, BlmHasNoEffectWithoutABoundaryOrWhereEveryBoundaryIsTheSame) {
  enum class Files { Present, NoName, Missing };
  const struct {
    const char* what;
    Files files;
    double boundaryStep;  // between the settings' best runs
    std::optional<NoEffect::Reason> reason;
  } cases[] = {
      {"the same boundary", Files::Present, 0, NoEffect::Reason::SameBoundary},
      {"no BOUNDNAME", Files::NoName, 0, NoEffect::Reason::NoBoundaryName},
      {"its file missing", Files::Missing, 0, NoEffect::Reason::NoBoundaryFile},
      // Copied back without its inputs: the boundaries show BLM had an effect.
      {"its file missing, boundaries apart", Files::Missing, 100, std::nullopt},
      // A spread under 1 % with a boundary file: no bend, but BLM has an effect.
      {"a flat range", Files::Present, 1, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Sweep sweep({"BLM"});
    for (int i = 0; i < 4; ++i) {
      // The cost rises from 1000 to 1003 over the four settings. A step of 1 takes the boundary
      // from 500 to 497, a spread of 0.6 %; a step of 100 takes it to 200.
      sweep.Add({{"BLM", std::to_string(i)}}, {{"", {{1000.0 + i, 500 - c.boundaryStep * i}}}});
    }
    // Add marks each run file as having a boundary file that was found, so the other cases are set
    // here, before the judging.
    for (SettingResults& setting : sweep.results().settings) {
      if (c.files == Files::NoName) setting.files[0].boundaryFile.reset();
      setting.files[0].boundaryFound = c.files == Files::Present;
    }
    const SweepResults& results = sweep.Judged();
    EXPECT_EQ(results.noEffect ? std::optional(results.noEffect->reason) : std::nullopt, c.reason);
    EXPECT_FALSE(results.blm->knee);
    if (c.reason) {
      // At one boundary the dearer settings are worse than the first without being better in
      // anything. Where BLM has no effect, that must not be reported as a lack of convergence.
      for (const SettingResults& setting : results.settings) EXPECT_TRUE(setting.flags.empty());
    }
  }
}

TEST(Judgement, ABlmOfOneValueIsNoBlmSweep) {
  // An SPF sweep at one BLM: the same boundary everywhere says nothing of BLM.
  Sweep sweep({"BLM", "SPF"});
  for (const char* spf : {"1", "2"})
    sweep.Add({{"BLM", "100"}, {"SPF", spf}}, {{"", {{1000, 500}}}});
  const SweepResults& results = sweep.Judged();
  EXPECT_FALSE(results.noEffect);
  // A judgement of BLM needs at least two BLM values, and the calibration of iterations needs
  // NUMITNS among the swept keywords; this sweep has neither.
  EXPECT_FALSE(results.blm);
  EXPECT_TRUE(results.iterations.empty());
}

TEST(Judgement, IterationsConvergeWhereEveryLaterStepGainsLessThanHalfAPercent) {
  Sweep sweep({"BLM", "NUMITNS"});
  const struct {
    const char* blm;
    // Group 1 in the order of NUMITNS is 1000, 900, 897, 896: gains of 10 %, 0.33 % and 0.11 %.
    // Group 10 is 1000, 900, 850, 840, and its last gain is still above half a percent.
    std::vector<double> medians;  // at NUMITNS 10^7, 10^4, 10^5, 10^6: sorted by the value
  } groups[] = {{"1", {896, 1000, 900, 897}}, {"10", {840, 1000, 900, 850}}};
  for (const auto& group : groups) {
    for (std::size_t i = 0; i < group.medians.size(); ++i) {
      const double m = group.medians[i];
      const char* numitns[] = {"10000000", "10000", "100000", "1000000"};
      // With boundary 0 the score equals the cost at either BLM, so the median is m and the best
      // score m - 20.
      sweep.Add({{"BLM", group.blm}, {"NUMITNS", numitns[i]}},
                {{"", {{m - 20, 0}, {m, 0}, {m + 20, 0}}}});
    }
  }
  const SweepResults& results = sweep.Judged();
  ASSERT_EQ(results.iterations.size(), 2u);
  const IterationCalibration& first = results.iterations[0];
  // Each group is named by the values it shares, without NUMITNS itself.
  EXPECT_EQ(first.at, (OtherValues{{"BLM", "1"}}));
  ASSERT_EQ(first.steps.size(), 4u);
  EXPECT_FALSE(first.steps[0].gainPercent);
  EXPECT_DOUBLE_EQ(*first.steps[1].gainPercent, 10);
  EXPECT_DOUBLE_EQ(first.steps[1].bestScore, 880);
  EXPECT_DOUBLE_EQ(first.steps[1].medianScore, 900);
  // The converged value is where the small gains start from: the step up to 100000 still gained 10
  // %, but nothing after it reaches 0.5 %.
  EXPECT_EQ(first.converged, 100000);
  EXPECT_FALSE(results.iterations[1].converged);  // 850 to 840 still gains 1.2 %
}

TEST(Judgement, TheSpfCalibrationFindsTheLeastMultiplierFromWhichEveryTargetIsMet) {
  Sweep sweep({"SPF"});
  std::vector<SettingFeatures> features;
  const struct {
    const char* spf;
    // A target counts as met when at least 9 of the 10 runs meet it. Fen passes at every SPF here,
    // while heath fails with 2 and 8 and passes from SPF 5 on.
    std::size_t heathMet, fenMet;  // of 10 runs
  } steps[] = {{"1", 2, 9}, {"2", 8, 10}, {"5", 9, 10}, {"10", 10, 10}};
  for (const auto& step : steps) {
    sweep.Add({{"SPF", step.spf}}, {{"", std::vector<Outcome>(10, Outcome{100, 10})}});
    SettingFeatures setting;
    setting.features.push_back({"1", "heath", 2, true, step.heathMet, 10, true, false});
    setting.features.push_back({"2", "fen", 1, true, step.fenMet, 10, true, false});
    setting.features.push_back({"3", "dune", 0, false, 0, 10, std::nullopt, false});
    // The features are matched to the sweep's settings by position, so one entry is added for each
    // Add, in the same order.
    features.push_back(setting);
  }
  const std::vector<SpfCalibration> calibrations = CalibrateSpf(sweep.results(), features);
  ASSERT_EQ(calibrations.size(), 1u);
  const SpfCalibration& spf = calibrations[0];
  ASSERT_EQ(spf.steps.size(), 4u);
  EXPECT_EQ(spf.steps[0].withTarget, 2u);  // dune has none
  EXPECT_EQ(spf.steps[0].met, 1u);
  EXPECT_EQ(spf.steps[0].missed, (std::vector<std::string>{"heath"}));
  EXPECT_EQ(spf.allMetFrom, 5);
  EXPECT_FALSE(spf.targetFilesMissing);

  // Without a target file a run, nothing is judged.
  features[3].features[0].runs = 4;
  // Heath now has target results for only 4 of the 10 runs at SPF 10. That one gap withdraws the
  // whole answer, even though SPF 5 is still complete.
  EXPECT_TRUE(CalibrateSpf(sweep.results(), features)[0].targetFilesMissing);
  EXPECT_FALSE(CalibrateSpf(sweep.results(), features)[0].allMetFrom);
}

TEST(JudgementNotes, SayWhatIsStillToDo) {
  SweepResults results;
  results.keywords = {"BLM"};
  results.settings.resize(1);
  results.settings[0].values = {{"BLM", "10"}};
  results.tradeoff = Tradeoff{{{10, 1, 1}}, {0}, 0};
  // Its cost, boundary and medians' BLM are left at their defaults, so the note says cost 0,
  // boundary 0 and "medians no bend"; it does not take the figures of the trade-off's point.
  KneeConfidence knee;
  knee.blm = 10;
  knee.replicates = 3;
  // Two bends for three replicates: the note gives their range, 3 to 30, and counts the third as
  // "1 of 3 without a bend".
  knee.replicateBlms = {3, 30};
  results.blm = BlmJudgement{{}, knee, std::nullopt, std::nullopt};
  IterationCalibration iterations;
  iterations.at = {{"BLM", "10"}};
  iterations.steps.resize(2);
  results.iterations = {iterations};
  SpfStep step{0, 20, 3, 1, true, {"heath", "fen"}};
  results.spf = {SpfCalibration{{}, {step}, std::nullopt, false, {}}};
  EXPECT_EQ(JudgementNotes(results),
            (std::vector<std::string>{
                "the trade-off bends at BLM 10 (medians no bend; replicates 3 to 30, 1 of 3 "
                "without a bend), cost 0, boundary 0: a value to look at, not a verdict",
                "BLM 10: not converged over this range: add higher values",
                "at SPF ×20 heath and fen still miss their targets in more than 10 % of runs"}));
}

}  // namespace
}  // namespace velmor::sweep
