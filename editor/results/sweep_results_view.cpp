/*
 * Turns the results of a sweep into the texts, indices and chart data that a window can show
 * without knowing the sweep's own types. ReadSweepView() checks the directory, reads it and passes
 * the results to ViewOfResults(), which fills the table rows and calls ChartOf() for the chart.
 * Rows follow the order of the settings and chart points that of the trade-off, so view.points
 * links the two. A directory without a manifest, or one of the two failures caught here, gives a
 * view with just its failure text set.
 */
#include "editor/results/sweep_results_view.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "params/failures.h"
#include "sweep/results_table.h"
#include "sweep/sweep_failure.h"
#include "sweep/sweep_names.h"
#include "sweep/sweep_results.h"
#include "ui/core_file_name.h"

namespace velmor {
namespace {

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

// Takes the first entry with this keyword. An absent keyword and an empty value both give an empty
// string, which ChartOf() treats alike.
QString ValueOf(const sweep::SettingResults& setting, const std::string& keyword) {
  for (const auto& [name, value] : setting.values) {
    if (name == keyword) return Text(value);
  }
  return {};
}

QStringList Cells(const std::vector<std::string>& cells) {
  QStringList shown;
  for (const std::string& cell : cells) shown.append(Text(cell));
  return shown;
}

// One line a problem, and an empty string for a setting without problems.
QString Problems(const sweep::SettingResults& setting) {
  QStringList lines;
  for (const sweep::RunProblem& problem : setting.problems)
    lines.append(Text(problem.file) + QStringLiteral(": ") + Text(problem.reason));
  return lines.join(QLatin1Char('\n'));
}

TradeoffChartData ChartOf(const sweep::SweepResults& results) {
  TradeoffChartData chart;
  chart.title = QStringLiteral("%1: cost and boundary length by BLM")
                    .arg(QFileInfo(FromCoreFileName(results.dir)).fileName());
  if (!results.tradeoff) {
    chart.note = QStringLiteral("No trade-off: BLM is not the one keyword swept");
    return chart;
  }
  const sweep::Tradeoff& tradeoff = *results.tradeoff;
  for (std::size_t i = 0; i < tradeoff.points.size(); ++i) {
    const sweep::TradeoffPoint& point = tradeoff.points[i];
    QString label;
    // tradeoffSettings[i] is the setting behind point i. Both indices are checked before use, and
    // a point without a setting falls through to the number below.
    if (i < results.tradeoffSettings.size() &&
        results.tradeoffSettings[i] < results.settings.size())
      label = ValueOf(results.settings[results.tradeoffSettings[i]], "BLM");
    // The setting's own text comes first, so a value held as "0.10" keeps that form; the formatted
    // number is used when there is none.
    if (label.isEmpty()) label = Text(sweep::ResultsNumber(point.blm));
    // The front is a list of point indices, not of points.
    const bool onFront =
        std::find(tradeoff.front.begin(), tradeoff.front.end(), i) != tradeoff.front.end();
    chart.points.push_back({label, point.blm, point.cost, point.boundary, onFront});
  }
  chart.knee = tradeoff.knee;
  if (chart.points.empty())
    chart.note = QStringLiteral("No run has results yet");
  else if (!chart.knee)
    chart.note = QStringLiteral("The points do not bend: widen the BLM range");
  return chart;
}

}  // namespace

SweepResultsView ViewOfResults(const sweep::SweepResults& results) {
  SweepResultsView view;
  view.columns = Cells(sweep::ResultsTableHeader(results));
  view.chart = ChartOf(results);
  // Starts with no point for each setting, then turns the point-to-setting list round. With three
  // settings and tradeoffSettings {2, 0}, the result is {1, none, 0}.
  view.points.assign(results.settings.size(), std::nullopt);
  for (std::size_t i = 0; i < results.tradeoffSettings.size(); ++i) {
    if (results.tradeoffSettings[i] < view.points.size())
      view.points[results.tradeoffSettings[i]] = i;
  }
  // Rows and problems are added in step, so one index serves both.
  for (const sweep::SettingResults& setting : results.settings) {
    view.rows.push_back(Cells(sweep::ResultsTableRow(setting)));
    view.problems.push_back(Problems(setting));
  }
  view.runs = results.files;
  view.runsWithResults = results.filesWithResults;
  return view;
}

SweepResultsView ReadSweepView(const QString& dir, const std::optional<std::string>& runDir) {
  SweepResultsView failed;
  const QString shown = QDir::toNativeSeparators(dir);
  // Checked ahead of the read so that a directory which is no sweep gets a plainer message than a
  // failed file access would give.
  if (!QFileInfo(QDir(dir).filePath(QString::fromLatin1(sweep::kManifestName))).isFile()) {
    // The two-argument arg() fills both places in one pass, so a "%2" within the path is left
    // alone.
    failed.failure = QStringLiteral("%1 holds no sweep: it has no %2")
                         .arg(shown, QString::fromLatin1(sweep::kManifestName));
    return failed;
  }
  // Other kinds of exception pass on to the caller.
  try {
    return ViewOfResults(sweep::ReadSweepResults(CoreFileName(dir), runDir));
  } catch (const FileAccessError& error) {
    failed.failure = shown + QStringLiteral(": ") + Text(FailureText(error.what()));
  } catch (const sweep::SweepFormatError& error) {
    failed.failure = Text(FailureText(error.what()));
  }
  return failed;
}

}  // namespace velmor
