#pragma once

#include <QByteArray>
#include <QPainter>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

#include "editor/results/tradeoff_chart.h"

namespace velmor {

enum class ChartImageFormat { Png, Svg };

// The format a file name asks for by its suffix, ".png" or ".svg" in any case; none for others.
std::optional<ChartImageFormat> ChartImageFormatOf(const QString& path);

// The size of a saved chart, in pixels (for SVG, its user units).
inline constexpr QSize kChartImageSize{960, 680};

// What `paint` draws on white at `size` as PNG or SVG (titled and described), without a window.
QByteArray PaintedImageBytes(ChartImageFormat format, QSize size, const QString& title,
                             const QString& description,
                             const std::function<void(QPainter&)>& paint);

// The chart of `data` drawn at `size`, without a window.
QByteArray ChartImageBytes(const TradeoffChartData& data, ChartImageFormat format,
                           QSize size = kChartImageSize);

// Writes the chart to `path` in `format`, replacing the file only once the new one is whole.
// Throws FileAccessError.
void WriteChartImage(const TradeoffChartData& data, ChartImageFormat format, const QString& path);

}  // namespace velmor
