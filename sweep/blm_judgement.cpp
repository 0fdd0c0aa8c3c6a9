/*
 * Judges a sweep over BLM: whether BLM had an effect, which settings look unreliable, and where
 * the trade-off of cost against boundary length bends. The steps build on each other through
 * SweepResults: FlagSettings reads results.noEffect, and JudgeTradeoff reads that and the flags,
 * so NoEffectOf's answer has to be stored first and the flags set before the knee is sought. The
 * points of the trade-off cover each setting with a best run and a BLM, but its front and knee
 * come from the narrower list of candidates.
 */
#include "sweep/blm_judgement.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "sweep/setting_groups.h"

namespace velmor::sweep {

namespace {

constexpr std::string_view kBlm = "BLM";

// Summaries carry six significant digits: a score recomputed from them is this close to the
// one Trenova printed.
constexpr double kScoreTolerance = 1e-5;

// The Cohon slope needs the lowest BLM this far below the knee and the highest this far above.
constexpr double kCohonReach = 100;

// A run's cost, boundary and penalty do not depend on the BLM given here, so this tells what the
// same solution would score at another setting's BLM. With cost 100, boundary 20 and penalty 5 it
// is 125 at BLM 1 and 145 at BLM 2.
double ScoreAt(const SummaryRow& row, double blm) {
  return row.cost + blm * row.boundary + row.penalty;
}

double Rounded(double value, int digits) {
  char text[40];
  // Scientific precision counts the digits after the point, hence one less than the significant
  // digits: 0.031623 at 2 digits becomes 3.2e-02 and is read back as 0.032. If the text cannot be
  // made, the value stays unrounded.
  const auto [end, error] =
      std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, digits - 1);
  double rounded = value;
  if (error == std::errc()) std::from_chars(text, end, rounded);
  return rounded;
}

// A setting that the knee may be: all its runs, no flag, a best run and a BLM.
struct Candidate {
  std::size_t setting;
  double blm;
};

std::vector<Candidate> Candidates(const SweepResults& results, std::vector<std::size_t>& leftOut) {
  std::vector<Candidate> candidates;
  for (std::size_t s = 0; s < results.settings.size(); ++s) {
    const SettingResults& setting = results.settings[s];
    const std::optional<double> blm = SweptNumber(setting, kBlm);
    if (!blm) continue;
    // Just the settings whose status is not Ok are reported as left out. One that is Ok but
    // flagged, or lacks a best run or a median, is passed over without an entry.
    if (setting.status != SettingStatus::Ok) {
      leftOut.push_back(s);
    } else if (setting.flags.empty() && setting.best && setting.median) {
      candidates.push_back({s, *blm});
    }
  }
  return candidates;
}

std::optional<double> KneeBlm(const Tradeoff& tradeoff) {
  if (!tradeoff.knee) return std::nullopt;
  return tradeoff.points[*tradeoff.knee].blm;
}

// The seeds of the sweep's replicates, in the order they first appear.
std::vector<std::string> Seeds(const SweepResults& results) {
  std::vector<std::string> seeds;
  for (const SettingResults& setting : results.settings) {
    for (const RunFileResults& file : setting.files) {
      if (!file.seed.empty() && std::find(seeds.begin(), seeds.end(), file.seed) == seeds.end())
        seeds.push_back(file.seed);
    }
  }
  return seeds;
}

// The knee of one replicate: each candidate's best run among its files of that seed.
std::optional<double> ReplicateKnee(const SweepResults& results,
                                    const std::vector<Candidate>& candidates,
                                    const std::string& seed) {
  std::vector<TradeoffPoint> points;
  for (const Candidate& candidate : candidates) {
    const SummaryRow* best = nullptr;
    for (const RunFileResults& file : results.settings[candidate.setting].files) {
      if (file.seed != seed) continue;
      for (const SummaryRow& row : file.rows) {
        // The strict comparison keeps the first row read when scores tie. A candidate without rows
        // for this seed adds no point, so a replicate's curve can be shorter than the sweep's.
        if (!best || row.score < best->score) best = &row;
      }
    }
    if (best) points.push_back({candidate.blm, best->cost, best->boundary});
  }
  return KneeBlm(FindTradeoff(std::move(points)));
}

// Where the knee sits next to an end of the front, the values beyond it to sweep too, those
// the sweep has not got.
void EdgeValues(const Tradeoff& candidatesTradeoff, const std::vector<double>& swept,
                KneeConfidence& knee) {
  // The knee must be set, as it is dereferenced here. With front BLMs 1, 10 and 100 and the knee
  // at 10, the knee is next to both ends, so both tests below hold and 3.2, 0.1, 32 and 1000 are
  // proposed.
  const std::vector<std::size_t>& front = candidatesTradeoff.front;
  const auto& points = candidatesTradeoff.points;
  const std::size_t at = static_cast<std::size_t>(
      std::find(front.begin(), front.end(), *candidatesTradeoff.knee) - front.begin());
  auto add = [&](double value) {
    if (std::find(swept.begin(), swept.end(), value) == swept.end()) knee.add.push_back(value);
  };
  auto beyond = [&](double end, double outer) {
    knee.atEdge = true;
    add(ValueBetween(knee.blm, end));
    // An end at BLM 0 has no value beyond it, as 0 / 10 is 0 again, so then just the value between
    // is proposed.
    if (outer > 0) add(outer);
  };
  if (at == 1) {
    const double end = points[front.front()].blm;
    beyond(end, end / 10);
  }
  if (at + 2 == front.size()) {
    const double end = points[front.back()].blm;
    beyond(end, end * 10);
  }
}

CohonSlope CohonOf(const SweepResults& results, const std::vector<Candidate>& candidates,
                   double kneeBlm) {
  CohonSlope cohon;
  // The candidates must not be empty, since both iterators are dereferenced. The caller ensures it
  // by calling this with a knee found among them.
  const auto [low, high] =
      std::minmax_element(candidates.begin(), candidates.end(),
                          [](const Candidate& a, const Candidate& b) { return a.blm < b.blm; });
  cohon.lowAtMost = kneeBlm / kCohonReach;
  cohon.highAtLeast = kneeBlm * kCohonReach;
  cohon.lacksLow = !(low->blm == 0 || low->blm <= cohon.lowAtMost);
  cohon.lacksHigh = high->blm < cohon.highAtLeast;
  // Without wide enough reach the slope is not computed, and the two flags tell which end is
  // short. For a knee at 2 the lowest BLM must be 0 or at most 0.02 and the highest at least 200.
  if (cohon.lacksLow || cohon.lacksHigh) return cohon;
  const SummaryRow& a = results.settings[low->setting].best->row;
  const SummaryRow& b = results.settings[high->setting].best->row;
  // Equal boundaries would divide by zero, so the slope is then left unset. Otherwise cost 100
  // with boundary 50 against cost 160 with boundary 20 gives |60 / -30| = 2.
  if (a.boundary != b.boundary)
    cohon.blm = std::fabs((b.cost - a.cost) / (b.boundary - a.boundary));
  return cohon;
}

}  // namespace

double ValueBetween(double a, double b) {
  const double low = std::min(a, b), high = std::max(a, b);
  const double middle = low > 0 ? std::sqrt(low * high) : high / 10;
  // A geometric mean with 0 would be 0 itself, not between the two, hence the tenth: 0 and 5 give
  // 0.5, which is returned unrounded.
  if (low <= 0) return middle;
  // Digits are added until the rounded value lies strictly inside. For 1 and 10 the mean 3.162
  // gives 3.2 at once; for 1.01 and 1.02 the mean 1.01499 rounds to 1.0, then 1.01, both refused,
  // then 1.015.
  for (int digits = 2; digits < 17; ++digits) {
    const double rounded = Rounded(middle, digits);
    if (rounded > low && rounded < high) return rounded;
  }
  return middle;
}

std::optional<NoEffect> NoEffectOf(const SweepResults& results) {
  if (!Varies(results, kBlm)) return std::nullopt;
  // Best runs that differ in boundary length show that BLM weighed a boundary, even where its
  // file is no longer there (a sweep copied back without its inputs).
  std::optional<double> boundary;
  std::size_t withBest = 0;
  for (const SettingResults& setting : results.settings) {
    if (!setting.best) continue;
    if (boundary && *boundary != setting.best->row.boundary) return std::nullopt;
    boundary = setting.best->row.boundary;
    ++withBest;
  }
  // The first file that was read and lacks its boundary gives the reason, even when fewer than two
  // settings have a best run.
  for (const SettingResults& setting : results.settings) {
    for (const RunFileResults& file : setting.files) {
      if (!file.read) continue;
      if (!file.boundaryFile) return NoEffect{NoEffect::Reason::NoBoundaryName, file.file};
      if (!file.boundaryFound)
        return NoEffect{NoEffect::Reason::NoBoundaryFile, *file.boundaryFile};
    }
  }
  // One best run has nothing to be compared with, so equal boundary lengths prove something from
  // two on.
  if (withBest < 2) return std::nullopt;
  return NoEffect{NoEffect::Reason::SameBoundary, {}};
}

void FlagSettings(SweepResults& results) {
  for (SettingResults& setting : results.settings) {
    // Flags are cleared first so that judging the same results again does not add them twice.
    setting.flags.clear();
    if (setting.best && setting.best->row.missingValues > 0)
      setting.flags.push_back(SettingFlag::TargetsMissed);
  }
  if (results.noEffect || !Varies(results, kBlm)) return;
  for (const SettingGroup& group : GroupsAcross(results, kBlm)) {
    for (const std::size_t s : group.settings) {
      SettingResults& setting = results.settings[s];
      const std::optional<double> blm = SweptNumber(setting, kBlm);
      if (!setting.best || !blm) continue;
      // Both solutions are scored at this setting's BLM. If its own best has cost 100 and boundary
      // 20 at BLM 1, it scores 120; another setting's best with cost 105 and boundary 12 scores
      // 117 there, so this setting's runs missed a better solution. The margin of 0.0012 here
      // absorbs the rounding of the printed figures.
      const double own = ScoreAt(setting.best->row, *blm);
      const bool beaten =
          std::any_of(group.settings.begin(), group.settings.end(), [&](std::size_t other) {
            const SettingResults& them = results.settings[other];
            return other != s && them.best &&
                   ScoreAt(them.best->row, *blm) < own - kScoreTolerance * std::fabs(own);
          });
      if (beaten) setting.flags.push_back(SettingFlag::NotConverged);
    }
  }
}

void JudgeTradeoff(SweepResults& results) {
  // Earlier judgements are dropped before the early return, so a sweep over other keywords ends up
  // with none.
  results.tradeoff.reset();
  results.tradeoffSettings.clear();
  results.blm.reset();
  if (results.keywords.size() != 1 || results.keywords[0] != kBlm) return;
  BlmJudgement judgement;
  const std::vector<Candidate> candidates = Candidates(results, judgement.leftOut);

  std::vector<TradeoffPoint> points;
  for (std::size_t s = 0; s < results.settings.size(); ++s) {
    const SettingResults& setting = results.settings[s];
    const std::optional<double> blm = SweptNumber(setting, kBlm);
    if (!setting.best || !blm) continue;
    points.push_back({*blm, setting.best->row.cost, setting.best->row.boundary});
    // Pushed in step with the points: entry i is the setting behind point i, which is what pointOf
    // searches.
    results.tradeoffSettings.push_back(s);
  }
  Tradeoff tradeoff;
  tradeoff.points = std::move(points);

  std::vector<TradeoffPoint> best, medians;
  for (const Candidate& candidate : candidates) {
    const SettingResults& setting = results.settings[candidate.setting];
    best.push_back({candidate.blm, setting.best->row.cost, setting.best->row.boundary});
    medians.push_back({candidate.blm, setting.median->cost, setting.median->boundary});
  }
  const Tradeoff ofCandidates = FindTradeoff(std::move(best));
  // The candidates' front and knee, as indices into every setting's points.
  const auto pointOf = [&](std::size_t candidate) {
    // The argument is a position in the candidates, so their points must have been pushed in the
    // same order. If setting 1 has no best run, tradeoffSettings is 0, 2, 3, and a candidate for
    // setting 3 maps to point 2. The search finds it, since a candidate has a best run and a BLM.
    const std::size_t setting = candidates[candidate].setting;
    return static_cast<std::size_t>(
        std::find(results.tradeoffSettings.begin(), results.tradeoffSettings.end(), setting) -
        results.tradeoffSettings.begin());
  };
  for (const std::size_t i : ofCandidates.front) tradeoff.front.push_back(pointOf(i));
  // Where BLM has no effect the front is still stored, but no knee and no Cohon slope.
  if (ofCandidates.knee && !results.noEffect) {
    tradeoff.knee = pointOf(*ofCandidates.knee);
    KneeConfidence knee;
    const TradeoffPoint& point = ofCandidates.points[*ofCandidates.knee];
    knee.blm = point.blm;
    knee.cost = point.cost;
    knee.boundary = point.boundary;
    knee.mediansBlm = KneeBlm(FindTradeoff(std::move(medians)));
    const std::vector<std::string> seeds = Seeds(results);
    if (seeds.size() > 1) {
      // This counts seeds, while replicateBlms gets an entry just for those whose curve has a
      // knee, so the list can be shorter.
      knee.replicates = seeds.size();
      for (const std::string& seed : seeds) {
        if (const std::optional<double> blm = ReplicateKnee(results, candidates, seed))
          knee.replicateBlms.push_back(*blm);
      }
    }
    // Settings that are not candidates count as swept too, or their BLM values could be proposed
    // again.
    std::vector<double> swept;
    for (const SettingResults& setting : results.settings) {
      if (const std::optional<double> blm = SweptNumber(setting, kBlm)) swept.push_back(*blm);
    }
    EdgeValues(ofCandidates, swept, knee);
    judgement.cohon = CohonOf(results, candidates, knee.blm);
    judgement.knee = std::move(knee);
  }
  results.tradeoff = std::move(tradeoff);
  results.blm = std::move(judgement);
}

}  // namespace velmor::sweep
