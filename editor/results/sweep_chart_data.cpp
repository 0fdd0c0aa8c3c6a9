/*
 * Turns the results of a sweep into the data of one chart. ChartOfResults() picks a builder by
 * what the results hold: the BLM trade-off, the NUMITNS scores or the SPF calibration. A builder
 * appends to data.points, settings and values once per step, so that one index means the same
 * point in all three. Knees and lines that refer to points are worked out after the points are in.
 * Where there is nothing to draw, or no knee was found, a note says so.
 */
#include "editor/results/sweep_chart_data.h"

#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <cmath>

#include "params/parameter_file.h"
#include "sweep/judgement_notes.h"
#include "sweep/results_table.h"
#include "sweep/spf_calibration.h"
#include "sweep/sweep_results.h"
#include "ui/core_file_name.h"

namespace velmor {
namespace {

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

// Gives the value as text, just as the setting holds it; the first match wins, and an absent
// keyword gives an empty string.
QString ValueOf(const sweep::SettingResults& setting, const std::string& keyword) {
  for (const auto& [name, value] : setting.values) {
    if (name == keyword) return Text(value);
  }
  return {};
}

QString SweepName(const sweep::SweepResults& results) {
  return QFileInfo(FromCoreFileName(results.dir)).fileName();
}

// The judgement's notes by the setting they begin with ("BLM 30: ..."), once for all points.
QHash<QString, QStringList> NotesBySetting(const QStringList& notes) {
  QHash<QString, QStringList> by;
  for (const QString& note : notes) {
    // Splits at the first ": ", so "BLM 30: too short" is filed under "BLM 30" with its whole
    // text. A note without the separator, or starting with it, is left out.
    const qsizetype end = note.indexOf(QStringLiteral(": "));
    if (end > 0) by[note.left(end)].append(note);
  }
  return by;
}

// The point whose value is `value`, if one is.
std::optional<std::size_t> PointOf(const TradeoffChartData& data, std::optional<double> value) {
  // Compares doubles exactly, so a value that differs from the plotted one by rounding finds no
  // point. Of equal values the first point is taken.
  if (!value) return std::nullopt;
  for (std::size_t i = 0; i < data.points.size(); ++i) {
    if (data.points[i].value == *value) return i;
  }
  return std::nullopt;
}

// Needs data.points complete, as the knee, the band and the slope are all looked up in it.
void AddBlmLines(SweepChart& chart, const sweep::BlmJudgement& blm) {
  TradeoffChartData& data = chart.data;
  if (blm.knee) {
    data.mediansKnee = PointOf(data, blm.knee->mediansBlm);
    const std::vector<double>& knees = blm.knee->replicateBlms;
    if (!knees.empty()) {
      // These are iterators into the knees, which is why an empty list is ruled out first. Knees
      // of 20, 30 and 25 name the band "BLM 20 to 30"; if all are 25 it is just "BLM 25".
      const auto [low, high] = std::minmax_element(knees.begin(), knees.end());
      ChartLine band{
          QStringLiteral("Replicates' knees: BLM %1").arg(*low), ChartLine::Style::Band, {}};
      if (*high != *low) band.name += QStringLiteral(" to %1").arg(*high);
      std::vector<const TradeoffChartPoint*> along;
      for (const TradeoffChartPoint& point : data.points) {
        // Both ends of the range count, but points off the front do not: the band follows the
        // front. The pointers hold because data.points does not change meanwhile.
        if (point.onFront && point.value >= *low && point.value <= *high) along.push_back(&point);
      }
      // The points come in the order of the trade-off, and the band has to run along the x axis,
      // which is cost here.
      std::sort(along.begin(), along.end(),
                [](const auto* a, const auto* b) { return a->x < b->x; });
      for (const TradeoffChartPoint* point : along) band.points.emplace_back(point->x, point->y);
      // With no front point inside the range there is no band at all.
      if (!band.points.empty()) data.lines.push_back(std::move(band));
    }
  }
  if (blm.cohon && blm.cohon->blm && data.points.size() > 1) {
    // The ends are those of the BLM values, not of cost, and a line needs two points, hence the
    // size test above.
    const auto [lowest, highest] = std::minmax_element(
        data.points.begin(), data.points.end(),
        [](const TradeoffChartPoint& a, const TradeoffChartPoint& b) { return a.value < b.value; });
    data.lines.push_back({QStringLiteral("Slope between the ends: BLM %1")
                              .arg(Text(sweep::ResultsNumber(*blm.cohon->blm))),
                          ChartLine::Style::Slope,
                          {QPointF(lowest->x, lowest->y), QPointF(highest->x, highest->y)}});
  }
}

void BlmChart(SweepChart& chart, const sweep::SweepResults& results, const QStringList& notes) {
  TradeoffChartData& data = chart.data;
  data.title = QStringLiteral("%1: cost and boundary length by BLM").arg(SweepName(results));
  // The caller has checked that a trade-off is present.
  const sweep::Tradeoff& tradeoff = *results.tradeoff;
  // Turns the front's list of indices into one flag a point: a front of 0 and 2 among three points
  // gives true, false, true. Indices out of range are ignored.
  std::vector<bool> onFront(tradeoff.points.size(), false);
  for (const std::size_t i : tradeoff.front) {
    if (i < onFront.size()) onFront[i] = true;
  }
  const QHash<QString, QStringList> flagNotes = NotesBySetting(notes);
  // Entry i of tradeoffSettings is the index of the setting that point i came from; the loop stops
  // at the shorter of the two lists.
  for (std::size_t i = 0; i < tradeoff.points.size() && i < results.tradeoffSettings.size(); ++i) {
    const sweep::TradeoffPoint& point = tradeoff.points[i];
    const sweep::SettingResults& setting = results.settings[results.tradeoffSettings[i]];
    // The setting's own text is preferred, so the label reads as the value was given; the number
    // is formatted only when that text is absent.
    QString label = ValueOf(setting, "BLM");
    if (label.isEmpty()) label = Text(sweep::ResultsNumber(point.blm));
    PointFlag kind = PointFlag::None;
    QString flag;
    // The first flag alone decides the kind of mark, but the text gathers every note filed under
    // the setting's name, one a line.
    if (!setting.flags.empty()) {
      kind = setting.flags.front() == sweep::SettingFlag::TargetsMissed ? PointFlag::TargetsMissed
                                                                        : PointFlag::NotConverged;
      flag = flagNotes.value(Text(sweep::SettingName(setting))).join(QLatin1Char('\n'));
    }
    data.points.push_back(
        {label, point.blm, point.cost, point.boundary, onFront[i], std::move(flag), kind});
    chart.settings.push_back(results.tradeoffSettings[i]);
    chart.values.push_back({QStringLiteral("BLM"), label, {}});
  }
  // The knee is an index into tradeoff.points, and it fits data.points because the loop above adds
  // its points in the same order and skips none.
  data.knee = tradeoff.knee;
  if (results.blm) AddBlmLines(chart, *results.blm);
}

void IterationChart(SweepChart& chart, const sweep::SweepResults& results) {
  // The caller has made sure there is exactly one calibration.
  const sweep::IterationCalibration& calibration = results.iterations.front();
  TradeoffChartData& data = chart.data;
  data.title = QStringLiteral("%1: score by NUMITNS").arg(SweepName(results));
  data.keyword = QStringLiteral("NUMITNS");
  data.xTitle = QStringLiteral("Iterations");
  data.yTitle = QStringLiteral("Score");
  data.curveName = QStringLiteral("Best score");
  data.frontName.clear();
  data.kneeName = QStringLiteral("Converged");
  ChartLine medians{QStringLiteral("Median score"), ChartLine::Style::Second, {}};
  for (const sweep::IterationStep& step : calibration.steps) {
    const QString label = ValueOf(results.settings[step.setting], "NUMITNS");
    // The swept value serves as both the point's value and its x. Every point is put on the front,
    // as there is no trade-off to single some out.
    data.points.push_back({label, step.numitns, step.numitns, step.bestScore, true, {}, {}});
    medians.points.emplace_back(step.numitns, step.medianScore);
    chart.settings.push_back(step.setting);
    chart.values.push_back({data.keyword, label, {}});
  }
  data.lines.push_back(std::move(medians));
  // Must follow the loop, since the converged value is searched for among the points.
  data.knee = PointOf(data, calibration.converged);
}

// The species file a setting's runs name (SPECNAME), read from its first run file: the sweep's
// copy beside its manifest, named by the sweep's folder, where it is one.
QString SpeciesFileOf(const sweep::SweepResults& results, const sweep::SettingResults& setting) {
  // An empty result means the species file is unknown. A run file that cannot be read ends the
  // same way, so one bad file does not cost the whole chart.
  if (setting.files.empty()) return {};
  std::string specname;
  try {
    specname =
        LoadParameterFile(setting.files.front().file, results.manifest.style).params.specname;
  } catch (const std::exception&) {
    return {};
  }
  // Only the bare file name is compared with the copies. In a sweep folder "s1" holding a copy
  // "spec.dat", a SPECNAME of "input/spec.dat" gives "s1/spec.dat"; without such a copy SPECNAME
  // is returned unchanged.
  const QString name = QFileInfo(Text(specname)).fileName();
  const std::vector<std::string>& copies = results.manifest.speciesCopies;
  if (std::find(copies.begin(), copies.end(), name.toStdString()) != copies.end())
    return SweepName(results) + QLatin1Char('/') + name;
  return Text(specname);
}

void SpfChart(SweepChart& chart, const sweep::SweepResults& results, const std::string& keyword) {
  const sweep::SpfCalibration& calibration = results.spf.front();
  TradeoffChartData& data = chart.data;
  data.title = QStringLiteral("%1: features meeting their targets by SPF").arg(SweepName(results));
  data.keyword = Text(keyword);
  data.xTitle = QStringLiteral("SPF multiplier");
  data.yTitle = QStringLiteral("Features met in at least %1 % of runs").arg(sweep::kMetShare * 100);
  data.yCounts = true;
  data.curveName = QStringLiteral("Features met");
  data.frontName.clear();
  data.kneeName = QStringLiteral("All met");
  for (const sweep::SpfStep& step : calibration.steps) {
    // step.setting is an index into results.settings, and it is kept in chart.settings too, so
    // that a point leads back to its setting. SpeciesFileOf() below loads a run file for each
    // step.
    const sweep::SettingResults& setting = results.settings[step.setting];
    const QString label = ValueOf(setting, keyword);
    data.points.push_back(
        {label, step.multiplier, step.multiplier, double(step.met), true, {}, {}});
    chart.settings.push_back(step.setting);
    chart.values.push_back({data.keyword, label, SpeciesFileOf(results, setting)});
  }
  // One point was added a step, so steps that are not empty also mean that front() and back() of
  // the points exist. The line is level, at the first step's count of features with a target.
  if (!calibration.steps.empty()) {
    const double all = double(calibration.steps.front().withTarget);
    data.lines.push_back(
        {QStringLiteral("Features with a target"),
         ChartLine::Style::Slope,
         {QPointF(data.points.front().x, all), QPointF(data.points.back().x, all)}});
  }
  data.knee = PointOf(data, calibration.allMetFrom);
}

// Why no point is drawn: no run has ended yet, or every run ended in failure (and the first
// failure's reason, as the table's rows tell it).
QString NothingToDraw(const sweep::SweepResults& results) {
  const auto failed = [](const sweep::SettingResults& setting) {
    return setting.status == sweep::SettingStatus::Failed;
  };
  // The empty case comes first because all_of() is true of an empty list and front() needs an
  // element. A single setting that has not failed is enough for the general message, as is a first
  // setting without a recorded problem.
  if (results.settings.empty() ||
      !std::all_of(results.settings.begin(), results.settings.end(), failed) ||
      results.settings.front().problems.empty())
    return QStringLiteral("No run has results yet");
  const sweep::RunProblem& first = results.settings.front().problems.front();
  return QStringLiteral("Every run failed: ") + Text(first.file) + QStringLiteral(": ") +
         Text(first.reason);
}

}  // namespace

SweepChart ChartOfResults(const sweep::SweepResults& results, const QStringList& notes) {
  SweepChart chart;
  const std::optional<std::string> spf = sweep::SpfKeyword(results);
  // A trade-off takes precedence over the other two. Those need a single keyword and a single
  // calibration, since their builders draw one curve from the first calibration.
  if (results.tradeoff) {
    BlmChart(chart, results, notes);
  } else if (results.iterations.size() == 1 && results.keywords.size() == 1) {
    IterationChart(chart, results);
  } else if (spf && results.spf.size() == 1 && results.keywords.size() == 1) {
    SpfChart(chart, results, *spf);
  } else {
    chart.data.title = SweepName(results);
    chart.data.note = QStringLiteral("No chart: BLM, NUMITNS or SPF is not the one keyword swept");
    // Returns here because the chart has no points, and the test below would replace this note
    // with the one about missing runs.
    return chart;
  }
  if (chart.data.points.empty()) {
    chart.data.note = NothingToDraw(results);
  } else if (results.tradeoff && !chart.data.knee) {
    // The points are still drawn; the note only explains the absent knee. The first letter is
    // raised so that the advice reads as a sentence, which needs the text not to be empty.
    chart.data.note = Text(sweep::kNoBendAdvice);
    chart.data.note[0] = chart.data.note[0].toUpper();
  }
  return chart;
}

}  // namespace velmor
