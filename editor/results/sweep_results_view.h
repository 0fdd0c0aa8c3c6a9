#pragma once

#include <QString>
#include <QStringList>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "editor/results/tradeoff_chart.h"

namespace velmor {
namespace sweep {
struct SweepResults;
class RunReadCache;
}  // namespace sweep

// How a row of the table is marked: by its setting's status ("missing", "partial", "failed",
// "cancelled" where a missing setting's runs were cancelled), or as flagged; none for a setting
// whose runs are all in and sound.
struct RowMark {
  QString status;  // empty for "ok"
  QString reason;  // the hover: why its runs failed, or the flag's reason

  bool operator==(const RowMark&) const = default;
};

// A sweep's results as the Sweep Results window shows them: the table of settings, the chart,
// and how many of the sweep's runs have results so far.
struct SweepResultsView {
  QString sweepId;  // the manifest's id: another one in the same folder is another sweep
  QStringList columns;
  std::vector<QStringList> rows;                   // one a setting
  std::vector<RowMark> marks;                      // one a row
  std::vector<std::optional<std::size_t>> points;  // the chart point of each row, if any
  std::vector<ChartValue> values;                  // what "Use This Value" takes, one a point
  TradeoffChartData chart;
  // What the judgement of the sweep says, one line a fact, the first what to do next.
  QStringList advice;
  std::size_t runsWithResults = 0;
  std::size_t runs = 0;
  // The folders whose files the read took: a poll reads again only when one of them changed.
  std::vector<QString> watched;
  // Why the sweep could not be read; then the rest is empty.
  QString failure;

  bool sameTable(const SweepResultsView& other) const;
};

// The window's view of what `velmor-cli results` reads: the same columns, the trade-off when
// BLM is the one keyword swept.
SweepResultsView ViewOfResults(const sweep::SweepResults& results);

// Reads the sweep in `dir` (in `runDir` when given, else in the run directory its manifest
// records) into a view, taking from `cache` the runs whose files did not change when given; a
// sweep that does not read gives a view of its failure.
SweepResultsView ReadSweepView(const QString& dir,
                               const std::optional<std::string>& runDir = std::nullopt,
                               sweep::RunReadCache* cache = nullptr);

// The names, sizes and times of the files in `dirs`, as one value: equal while none of them
// changed. Reads no file.
QByteArray FolderStamp(const std::vector<QString>& dirs);

}  // namespace velmor
