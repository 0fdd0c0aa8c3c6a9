/*
 * Turns sweep results into plain values a window can show: table text, row marks, chart data and
 * the folders to watch. ReadSweepView looks for the manifest, has the sweep read and passes the
 * results to ViewOfResults; the two kinds of read error it catches become text in an otherwise
 * empty view. ViewOfResults keeps rows, marks and points in step by the setting's index, so one
 * row number serves all three. FolderStamp condenses folder listings into one hash, to be compared
 * with an earlier one before reading again.
 */
#include "editor/results/sweep_results_view.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "editor/results/sweep_chart_data.h"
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

QStringList Cells(const std::vector<std::string>& cells) {
  QStringList shown;
  for (const std::string& cell : cells) shown.append(Text(cell));
  return shown;
}

// A problem with two lines of log end gives three lines in all. Two problems that name the same
// file each repeat its log end.
QString Problems(const sweep::SettingResults& setting) {
  QStringList lines;
  for (const sweep::RunProblem& problem : setting.problems) {
    lines.append(Text(problem.file) + QStringLiteral(": ") + Text(problem.reason));
    // With the end of a failed run's screen output.
    for (const sweep::RunFileResults& run : setting.files) {
      if (run.file != problem.file) continue;
      for (const std::string& line : run.logEnd) lines.append(QStringLiteral("    ") + Text(line));
    }
  }
  return lines.join(QLatin1Char('\n'));
}

// A sound setting with a flag is marked "flagged", with the judgement's notes about it.
RowMark MarkOf(const sweep::SettingResults& setting, const QString& flagNotes) {
  if (setting.status == sweep::SettingStatus::Ok)
    return flagNotes.isEmpty() ? RowMark() : RowMark{QStringLiteral("flagged"), flagNotes};
  RowMark mark{QString::fromLatin1(sweep::SettingStatusName(setting.status)), Problems(setting)};
  // A setting none of whose runs has results, for some were cancelled.
  if (setting.status == sweep::SettingStatus::Missing) {
    QStringList cancelled;
    for (const sweep::RunFileResults& run : setting.files) {
      if (run.cancelled)
        cancelled.append(Text(run.file) + QStringLiteral(": its run was cancelled"));
    }
    // One cancelled run is enough. This replaces the whole mark, problems included, and its reason
    // is never empty, so the default reason below leaves it alone.
    if (!cancelled.isEmpty())
      mark = {QStringLiteral("cancelled"), cancelled.join(QLatin1Char('\n'))};
  }
  if (mark.reason.isEmpty() && setting.status == sweep::SettingStatus::Missing)
    mark.reason = QStringLiteral("No run of this setting has results yet");
  if (mark.reason.isEmpty() && setting.status == sweep::SettingStatus::Partial)
    mark.reason =
        QStringLiteral("%1 of %2 runs have results").arg(setting.runs).arg(setting.expectedRuns);
  return mark;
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
      // Runs can share an output folder; each folder is kept once, in the order met, so equal
      // results give equal lists.
      if (std::find(folders.begin(), folders.end(), folder) == folders.end())
        folders.push_back(folder);
    }
  }
  return folders;
}

}  // namespace

// The run counts are left out: the window shows those apart from the table.
bool SweepResultsView::sameTable(const SweepResultsView& other) const {
  return sweepId == other.sweepId && columns == other.columns && rows == other.rows &&
         marks == other.marks && points == other.points && failure == other.failure;
}

SweepResultsView ViewOfResults(const sweep::SweepResults& results) {
  SweepResultsView view;
  view.sweepId = Text(results.manifest.id);
  view.watched = WatchedFolders(results);
  view.columns = Cells(sweep::ResultsTableHeader(results));
  for (const std::string& note : sweep::JudgementNotes(results)) {
    QString line = Text(note);
    if (!line.isEmpty()) line[0] = line[0].toUpper();
    view.advice.append(line);
  }
  // The advice has to be complete by now, as the chart is made with it.
  SweepChart chart = ChartOfResults(results, view.advice);
  view.chart = std::move(chart.data);
  view.values = std::move(chart.values);
  view.points.assign(results.settings.size(), std::nullopt);
  // Turns the chart's point-to-setting list round. With three settings, chart.settings {2, 0}
  // gives points {1, none, 0}; an index past the last setting is skipped.
  for (std::size_t i = 0; i < chart.settings.size(); ++i) {
    if (chart.settings[i] < view.points.size()) view.points[chart.settings[i]] = i;
  }
  for (std::size_t s = 0; s < results.settings.size(); ++s) {
    view.rows.push_back(Cells(sweep::ResultsTableRow(results, s)));
    // Relies on the chart having a point for each entry of chart.settings; the index is not
    // checked here.
    const QString flags = view.points[s] ? view.chart.points[*view.points[s]].flag : QString();
    view.marks.push_back(MarkOf(results.settings[s], flags));
  }
  view.runs = results.files;
  view.runsWithResults = results.filesWithResults;
  return view;
}

SweepResultsView ReadSweepView(const QString& dir, const std::optional<std::string>& runDir,
                               sweep::RunReadCache* cache) {
  SweepResultsView failed;
  const QString shown = QDir::toNativeSeparators(dir);
  if (!QFileInfo(QDir(dir).filePath(QString::fromLatin1(sweep::kManifestName))).isFile()) {
    failed.failure = QStringLiteral("%1 holds no sweep: it has no %2")
                         .arg(shown, QString::fromLatin1(sweep::kManifestName));
    return failed;
  }
  // Only these two kinds of error become a failure text; others pass to the caller.
  try {
    return ViewOfResults(sweep::ReadSweepResults(CoreFileName(dir), runDir, cache));
  } catch (const FileAccessError& error) {
    failed.failure = shown + QStringLiteral(": ") + Text(FailureText(error.what()));
  } catch (const sweep::SweepFormatError& error) {
    failed.failure = Text(FailureText(error.what()));
  }
  return failed;
}

// A folder that is missing or empty adds only its own name, so the stamp changes once entries
// appear in it. Subfolders count as entries but are not entered.
QByteArray FolderStamp(const std::vector<QString>& dirs) {
  QByteArray stamp;
  for (const QString& dir : dirs) {
    // The null after each part keeps neighbours apart: without it "ab" then "c" would read the
    // same as "a" then "bc".
    stamp += dir.toUtf8() + '\0';
    // Sorted by name, so that an unchanged folder gives the same bytes each time.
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
