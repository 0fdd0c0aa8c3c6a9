// What the chart draws of a judged sweep: the knee with the band of the replicates' knees and
// the medians' knee, the slope between the ends, the flagged settings drawn apart with their
// reasons, and the SPF calibration; the judgement itself is the sweep layer's.
#include <gtest/gtest.h>

#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLegend>
#include <QLegendMarker>
#include <algorithm>
#include <cmath>

#include "editor/results/sweep_results_view.h"
#include "sweep/spf_calibration.h"
#include "sweep/sweep_results.h"

namespace velmor {
namespace {

using sweep::SettingResults;
using sweep::SweepResults;

// One run as a test states it: cost, boundary and missing targets, with the score left for Add to
// work out. A missing count left out is 0, so {100, 10} is a run that misses nothing.
struct Outcome {
  double cost = 0;
  double boundary = 0;
  double missing = 0;
};

// The best reserve at a BLM, on a front that bends at BLM 3 over 0 to 1000.
Outcome Optimum(double blm) {
  // This s makes cost + blm * boundary least: its derivative, 12000 * s * s - 800 * blm, is zero
  // where s * s = blm / 15. BLM 3 gives s = 0.447, cost 10358 and boundary 642. From BLM 15 up s
  // is held at 1, so 30, 100 and 1000 share cost 14000 and boundary 200.
  const double s = std::min(1.0, std::sqrt(blm / 15));
  return {10000 + 4000 * s * s * s, 1000 - 800 * s};
}

// A setting of `keyword` at `value` with a run a seed.
void Add(SweepResults& results, const std::string& keyword, const std::string& value,
         const std::vector<Outcome>& seeds) {
  SettingResults setting;
  setting.values = {{keyword, value}};
  // Only a BLM sweep weighs the boundary; for any other keyword the weight is 0 and the score is
  // the cost alone.
  const double blm = keyword == "BLM" ? std::stod(value) : 0;
  for (std::size_t seed = 0; seed < seeds.size(); ++seed) {
    sweep::RunFileResults file;
    file.file = value + "-" + std::to_string(seed) + ".dat";
    // A lone run has an empty seed; two or more are numbered from 1.
    file.seed = seeds.size() > 1 ? std::to_string(seed + 1) : "";
    file.boundaryFile = "input/bound.dat";
    file.boundaryFound = true;
    file.read = true;
    sweep::SummaryRow row;
    row.run = 1;
    row.cost = seeds[seed].cost;
    row.boundary = seeds[seed].boundary;
    row.missingValues = seeds[seed].missing;
    // Missing targets add nothing to the score, so a run that misses some can still be its
    // setting's best.
    row.score = row.cost + blm * row.boundary;
    file.rows.push_back(row);
    // Strictly lower, so on a tie the earliest seed stays the best, as with the ten equal runs of
    // the SPF test.
    if (!setting.best || row.score < setting.best->row.score)
      setting.best = sweep::BestRun{file.file, row};
    setting.files.push_back(file);
  }
  setting.runs = seeds.size();
  // The medians are the best run's own figures, not worked out over the seeds. They read
  // setting.best, so `seeds` must hold at least one run.
  setting.median =
      sweep::Medians{setting.best->row.score, setting.best->row.cost, setting.best->row.boundary};
  setting.status = sweep::SettingStatus::Ok;
  results.settings.push_back(std::move(setting));
}

Outcome Scaled(Outcome run, double cost, double boundary) {
  return {run.cost * cost, run.boundary * boundary, run.missing};
}

// The first line whose name starts with `start`, or null. Names end in a computed BLM, hence the
// match by prefix. The pointer goes into data.lines, so `data` must outlive it.
const ChartLine* LineNamed(const TradeoffChartData& data, const QString& start) {
  for (const ChartLine& line : data.lines) {
    if (line.name.startsWith(start)) return &line;
  }
  return nullptr;
}

QStringList LegendOf(const TradeoffChartData& data) {
  QGraphicsScene scene;
  // The scene owns the chart once it is added and deletes it on return; the labels are copied out
  // before that.
  QChart* chart = MakeTradeoffChart(data).chart;
  scene.addItem(chart);
  // No view shows this scene, so the chart gets its size by hand and its layout is activated at
  // once, before the markers are read.
  chart->setGeometry(QRectF(0, 0, 960, 680));
  chart->layout()->activate();
  QStringList shown;
  for (QLegendMarker* marker : chart->legend()->markers()) {
    if (marker->isVisible()) shown.append(marker->label());
  }
  return shown;
}

TEST(SweepChart, TheKneeWithTheReplicatesBandTheMediansKneeAndTheSlopeBetweenTheEnds) {
  SweepResults results;
  results.keywords = {"BLM"};
  // Seed 2 finds a worse reserve at BLM 10, which moves its own knee there.
  for (const char* blm : {"0", "1", "3", "10", "30", "100", "1000"}) {
    const Outcome best = Optimum(std::stod(blm));
    const std::string value = blm;
    // Seed 1 is the optimum and stays the best at each BLM. At BLM 10 seed 2 costs 12421 with
    // boundary 555, a score of about 17970 against 15645; elsewhere it is worse by 1% at most.
    Add(results, "BLM", value,
        {best, value == "10" ? Scaled(best, 1.02, 1.6) : Scaled(best, 1.001, 1.01)});
  }
  sweep::JudgeSweep(results);
  ASSERT_TRUE(results.blm && results.blm->knee);
  const SweepResultsView view = ViewOfResults(results);
  const TradeoffChartData& chart = view.chart;
  ASSERT_EQ(chart.points.size(), 7u);
  ASSERT_TRUE(chart.knee);
  EXPECT_EQ(chart.points[*chart.knee].label, "3");
  ASSERT_TRUE(chart.mediansKnee);
  EXPECT_EQ(chart.points[*chart.mediansKnee].value, *results.blm->knee->mediansBlm);

  const auto [low, high] = std::minmax_element(results.blm->knee->replicateBlms.begin(),
                                               results.blm->knee->replicateBlms.end());
  const ChartLine* band = LineNamed(chart, "Replicates' knees: BLM ");
  ASSERT_NE(band, nullptr);
  EXPECT_EQ(band->style, ChartLine::Style::Band);
  // Along the front from the lowest replicate's knee to the highest.
  std::size_t along = 0;
  // Both ends count, and a point off the front adds 0 even when its BLM lies within the band.
  for (const TradeoffChartPoint& point : chart.points)
    along += point.onFront && point.value >= *low && point.value <= *high;
  EXPECT_EQ(band->points.size(), along);

  // The ends are (10000, 1000) and (14000, 200) in cost and boundary: 4000 more cost for 800 less
  // boundary, a ratio of 5.
  ASSERT_TRUE(results.blm->cohon && results.blm->cohon->blm) << "0 and 1000 lie far from 3";
  const ChartLine* slope = LineNamed(chart, "Slope between the ends: BLM ");
  ASSERT_NE(slope, nullptr);
  EXPECT_EQ(slope->points.front(), QPointF(chart.points[0].x, chart.points[0].y));
  EXPECT_EQ(slope->points.back(), QPointF(chart.points[6].x, chart.points[6].y));
  EXPECT_TRUE(view.advice.front().startsWith("The trade-off bends at BLM 3 ("))
      << view.advice.front().toStdString();
  const QStringList legend = LegendOf(chart);
  for (const QString& name :
       {QStringLiteral("Suggested knee: BLM 3"), band->name,
        QStringLiteral("Medians' knee: BLM ") + chart.points[*chart.mediansKnee].label})
    EXPECT_TRUE(legend.contains(name))
        << name.toStdString() << " in " << legend.join(", ").toStdString();
}

TEST(SweepChart, FlaggedSettingsAreDrawnApartWithTheirReasonAndMarkedInTheTable) {
  SweepResults results;
  results.keywords = {"BLM"};
  for (const char* blm : {"0", "1"}) Add(results, "BLM", blm, {Optimum(std::stod(blm))});
  Outcome missing = Optimum(3);
  missing.missing = 2;
  Add(results, "BLM", "3", {missing});
  Add(results, "BLM", "10", {Optimum(10)});
  // BLM 30 gets BLM 10's reserve made worse: cost 12299 and boundary 416 score 24784 at BLM 30,
  // where BLM 10's own reserve would score 22581. A setting beaten at its own BLM by another's run
  // is what the flag reports.
  Add(results, "BLM", "30", {Scaled(Optimum(10), 1.01, 1.2)});  // too few iterations
  Add(results, "BLM", "100", {Optimum(100)});
  sweep::JudgeSweep(results);
  const SweepResultsView view = ViewOfResults(results);
  const TradeoffChartData& chart = view.chart;
  ASSERT_EQ(chart.points.size(), 6u);
  EXPECT_EQ(chart.points[2].flagKind, PointFlag::TargetsMissed);
  EXPECT_EQ(chart.points[4].flagKind, PointFlag::NotConverged);
  EXPECT_TRUE(chart.points[2].flag.startsWith("BLM 3: its best run misses 2 targets"))
      << chart.points[2].flag.toStdString();
  EXPECT_TRUE(chart.points[2].flag.endsWith("calibrate the SPF first"));
  EXPECT_TRUE(chart.points[4].flag.endsWith("raise NUMITNS"));
  for (const std::size_t i : {0u, 1u, 3u, 5u}) EXPECT_EQ(chart.points[i].flagKind, PointFlag::None);
  EXPECT_EQ(view.marks[2].status, "flagged");
  EXPECT_EQ(view.marks[2].reason, chart.points[2].flag);
  EXPECT_TRUE(view.marks[0].status.isEmpty());
  // The advice is the flag's text with a capital first letter; this flag starts with "BLM", so
  // here the two are the same.
  EXPECT_EQ(view.advice.front(), chart.points[2].flag[0].toUpper() + chart.points[2].flag.mid(1));
  EXPECT_TRUE(PointDescription(chart, chart.points[4]).endsWith(chart.points[4].flag));
  const QStringList legend = LegendOf(chart);
  EXPECT_TRUE(legend.contains("Best run misses targets"));
  EXPECT_TRUE(legend.contains("Not converged"));
}

TEST(SweepChart, AnSpfSweepShowsTheFeaturesMetAgainstTheMultiplier) {
  SweepResults results;
  results.keywords = {"SPF"};
  std::vector<sweep::SettingFeatures> features;
  const struct {
    const char* spf;
    std::size_t heathMet, fenMet;  // of 10 runs
  } steps[] = {{"1", 2, 9}, {"2", 8, 10}, {"5", 9, 10}, {"10", 10, 10}};
  for (const auto& step : steps) {
    // Ten runs, to agree with the "of 10" in the features below. They are all alike, since only
    // the features met tell these settings apart.
    Add(results, "SPF", step.spf, std::vector<Outcome>(10, Outcome{100, 10}));
    sweep::SettingFeatures setting;
    setting.features.push_back({"1", "heath", 2, true, step.heathMet, 10, true, false});
    setting.features.push_back({"2", "fen", 1, true, step.fenMet, 10, true, false});
    features.push_back(setting);
  }
  // The features are matched to the settings by position, so the loop above adds one of each per
  // step. JudgeSweep is not needed for the calibration.
  results.spf = sweep::CalibrateSpf(results, features);
  const SweepResultsView view = ViewOfResults(results);
  const TradeoffChartData& chart = view.chart;
  EXPECT_EQ(chart.keyword, "SPF");
  ASSERT_EQ(chart.points.size(), 4u);
  // A feature met in 9 of 10 runs counts and one met in 8 does not: fen counts from SPF 1 on,
  // heath (2, 8, 9, 10) only from SPF 5.
  const double met[] = {1, 1, 2, 2};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(chart.points[i].x, std::stod(steps[i].spf));
    EXPECT_EQ(chart.points[i].y, met[i]) << i;
  }
  ASSERT_TRUE(chart.knee);
  // SPF 5 is the lowest multiplier at which both features count; 10 meets them too but is not
  // chosen.
  EXPECT_EQ(chart.points[*chart.knee].label, "5");
  EXPECT_TRUE(LegendOf(chart).contains("All met: SPF 5"))
      << LegendOf(chart).join(", ").toStdString();
  EXPECT_EQ(view.values[2].keyword, "SPF");
  EXPECT_EQ(view.points[2], 2u);
}

}  // namespace
}  // namespace velmor
