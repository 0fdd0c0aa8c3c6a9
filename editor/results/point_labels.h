#pragma once

#include <QRectF>
#include <cstddef>
#include <optional>
#include <vector>

class QChart;
class QScatterSeries;

namespace velmor {

// Shows the label of each point series (one point each) unless it would overlap a label
// already shown in `plotArea`: the knee's first, then the others in their order, so that of
// points close together (a flat stretch of a sweep) the lowest BLM keeps its label. The
// hover still gives every point's values.
void SpreadPointLabels(const QChart& chart, const std::vector<QScatterSeries*>& points,
                       std::optional<std::size_t> knee, const QRectF& plotArea);

}  // namespace velmor
