#include "editor/results/sweep_results_view.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "params/failures.h"
#include "sweep/judgement_notes.h"
#include "sweep/output_files.h"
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

QString Problems(const sweep::SettingResults& setting) {
  QStringList lines;
  for (const sweep::RunProblem& problem : setting.problems)
    lines.append(Text(problem.file) + QStringLiteral(": ") + Text(problem.reason));
  return lines.join(QLatin1Char('\n'));
}

RowMark MarkOf(const sweep::SettingResults& setting) {
  if (setting.status == sweep::SettingStatus::Ok) return {};
  RowMark mark{QString::fromLatin1(sweep::SettingStatusName(setting.status)), Problems(setting)};
  if (mark.reason.isEmpty() && setting.status == sweep::SettingStatus::Missing)
    mark.reason = QStringLiteral("No run of this setting has results yet");
  if (mark.reason.isEmpty() && setting.status == sweep::SettingStatus::Partial)
    mark.reason =
        QStringLiteral("%1 of %2 runs have results").arg(setting.runs).arg(setting.expectedRuns);
  return mark;
}

// Why no point is drawn: no run has ended yet, or every run ended in failure (and the first
// failure's reason, as the table's rows tell it).
QString NothingToDraw(const sweep::SweepResults& results) {
  const auto failed = [](const sweep::SettingResults& setting) {
    return setting.status == sweep::SettingStatus::Failed;
  };
  if (results.settings.empty() ||
      !std::all_of(results.settings.begin(), results.settings.end(), failed))
    return QStringLiteral("No run has results yet");
  return QStringLiteral("Every run failed: ") +
         Problems(results.settings.front()).section(QLatin1Char('\n'), 0, 0);
}

// The folders a read of `results` took files from: the sweep's, its logs', the runs' outputs'.
std::vector<QString> WatchedFolders(const sweep::SweepResults& results) {
  std::vector<QString> folders{
      FromCoreFileName(results.dir),
      QDir(FromCoreFileName(results.dir)).filePath(QString::fromLatin1(sweep::kLogsName))};
  for (const sweep::SettingResults& setting : results.settings) {
    for (const sweep::RunFileResults& run : setting.files) {
      const QString summary = FromCoreFileName(
          sweep::OutputPath(results.runDirectory, run.outputDir, run.scenname, "_sum", ".csv"));
      const QString folder = QFileInfo(summary).path();
      if (std::find(folders.begin(), folders.end(), folder) == folders.end())
        folders.push_back(folder);
    }
  }
  return folders;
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
    if (i < results.tradeoffSettings.size() &&
        results.tradeoffSettings[i] < results.settings.size())
      label = ValueOf(results.settings[results.tradeoffSettings[i]], "BLM");
    if (label.isEmpty()) label = Text(sweep::ResultsNumber(point.blm));
    const bool onFront =
        std::find(tradeoff.front.begin(), tradeoff.front.end(), i) != tradeoff.front.end();
    chart.points.push_back({label, point.blm, point.cost, point.boundary, onFront, {}});
  }
  chart.knee = tradeoff.knee;
  if (chart.points.empty())
    chart.note = NothingToDraw(results);
  else if (!chart.knee) {
    chart.note = Text(sweep::kNoBendAdvice);
    chart.note[0] = chart.note[0].toUpper();
  }
  return chart;
}

}  // namespace

bool SweepResultsView::sameTable(const SweepResultsView& other) const {
  return sweepId == other.sweepId && columns == other.columns && rows == other.rows &&
         points == other.points && failure == other.failure;
}

SweepResultsView ViewOfResults(const sweep::SweepResults& results) {
  SweepResultsView view;
  view.sweepId = Text(results.manifest.id);
  view.watched = WatchedFolders(results);
  view.columns = Cells(sweep::ResultsTableHeader(results));
  view.chart = ChartOf(results);
  view.points.assign(results.settings.size(), std::nullopt);
  for (std::size_t i = 0; i < results.tradeoffSettings.size(); ++i) {
    if (results.tradeoffSettings[i] < view.points.size())
      view.points[results.tradeoffSettings[i]] = i;
  }
  for (std::size_t s = 0; s < results.settings.size(); ++s) {
    view.rows.push_back(Cells(sweep::ResultsTableRow(results, s)));
    view.marks.push_back(MarkOf(results.settings[s]));
  }
  for (const TradeoffChartPoint& point : view.chart.points)
    view.values.push_back({view.chart.keyword, point.label, {}});
  view.runs = results.files;
  view.runsWithResults = results.filesWithResults;
  return view;
}

SweepResultsView ReadSweepView(const QString& dir, const std::optional<std::string>& runDir) {
  SweepResultsView failed;
  const QString shown = QDir::toNativeSeparators(dir);
  if (!QFileInfo(QDir(dir).filePath(QString::fromLatin1(sweep::kManifestName))).isFile()) {
    failed.failure = QStringLiteral("%1 holds no sweep: it has no %2")
                         .arg(shown, QString::fromLatin1(sweep::kManifestName));
    return failed;
  }
  try {
    return ViewOfResults(sweep::ReadSweepResults(CoreFileName(dir), runDir));
  } catch (const FileAccessError& error) {
    failed.failure = shown + QStringLiteral(": ") + Text(FailureText(error.what()));
  } catch (const sweep::SweepFormatError& error) {
    failed.failure = Text(FailureText(error.what()));
  }
  return failed;
}

QByteArray FolderStamp(const std::vector<QString>& dirs) {
  QByteArray stamp;
  for (const QString& dir : dirs) {
    stamp += dir.toUtf8() + '\0';
    const QFileInfoList entries =
        QDir(dir).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
      stamp += entry.fileName().toUtf8() + '\0' + QByteArray::number(entry.size()) + '\0' +
               QByteArray::number(entry.lastModified().toMSecsSinceEpoch()) + '\0';
    }
  }
  return QCryptographicHash::hash(stamp, QCryptographicHash::Sha256);
}

}  // namespace velmor
