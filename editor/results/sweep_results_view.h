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
}

// A sweep's results as the Sweep Results window shows them: the table of settings, the chart,
// and how many of the sweep's runs have results so far.
struct SweepResultsView {
  QStringList columns;
  std::vector<QStringList> rows;                   // one a setting
  std::vector<QString> problems;                   // why a row's runs failed, if they did
  std::vector<std::optional<std::size_t>> points;  // the chart point of each row, if any
  TradeoffChartData chart;
  std::size_t runsWithResults = 0;
  std::size_t runs = 0;
  // Why the sweep could not be read; then the rest is empty.
  QString failure;
};

// The window's view of what `velmor-cli results` reads: the same columns, the trade-off when
// BLM is the one keyword swept.
SweepResultsView ViewOfResults(const sweep::SweepResults& results);

// Reads the sweep in `dir` (in `runDir` when given, else in the run directory its manifest
// records) into a view; a sweep that does not read gives a view of its failure.
SweepResultsView ReadSweepView(const QString& dir,
                               const std::optional<std::string>& runDir = std::nullopt);

}  // namespace velmor
