#pragma once

#include <QString>
#include <QStringList>
#include <cstddef>
#include <vector>

#include "editor/results/tradeoff_chart.h"

namespace velmor {
namespace sweep {
struct SweepResults;
}

// What the chart shows of a sweep's results, as the judgement of the sweep found it: the BLM
// trade-off with its knee, the band of the replicates' knees, the medians' knee, the slope
// between the ends and the flagged settings; the score against NUMITNS with the converged value;
// the features met against the SPF multiplier. None of it is judged here.
struct SweepChart {
  TradeoffChartData data;
  std::vector<std::size_t> settings;  // the setting of each point
  std::vector<ChartValue> values;     // what "Use This Value" takes, one a point
};

// `notes` are the judgement's notes of the sweep, one a fact, whence the flags' reasons.
SweepChart ChartOfResults(const sweep::SweepResults& results, const QStringList& notes);

}  // namespace velmor
