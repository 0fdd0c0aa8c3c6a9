/*
 * Draws the small multiples of the best solutions and their legend on one white page, and turns
 * the page into image bytes or a file. The page size follows from the number of settings, with a
 * strip of fixed height at the bottom for the legend.
 */
#include "editor/map/map_image.h"

#include <QPainter>
#include <cmath>

#include "editor/map/map_painter.h"
#include "params/text_file.h"
#include "ui/core_file_name.h"

namespace velmor {

namespace {

constexpr int kCellSide = 320;
constexpr int kLegendHeight = 150;

// Room for the settings' cells, nearly square, with the legend below.
QSize ImageSize(std::size_t settings) {
  // Rounded up both ways: 5 settings give 3 columns and 2 rows, so 960 by 790. No settings still
  // give the room of one cell.
  const int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(double(settings)))));
  const int rows = std::max(1, static_cast<int>((settings + columns - 1) / columns));
  return {columns * kCellSide, rows * kCellSide + kLegendHeight};
}

void Paint(QPainter& painter, const MapData& data, QSize size) {
  painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
  PaintSmallMultiples(painter, data, QRectF(0, 0, size.width(), size.height() - kLegendHeight),
                      std::nullopt);
  painter.setPen(Qt::black);
  const QPointF legend(12, size.height() - kLegendHeight + 8);
  painter.drawText(legend + QPointF(0, painter.fontMetrics().ascent()),
                   MapModeName(MapModeKind::BestSolution));
  PaintLegend(painter, MapClasses(MapModeKind::BestSolution),
              legend + QPointF(0, painter.fontMetrics().height() + 4));
}

}  // namespace

QByteArray MapImageBytes(const MapData& data, ChartImageFormat format) {
  const QSize size = ImageSize(data.settings.size());
  return PaintedImageBytes(
      format, size, QStringLiteral("Best solutions"),
      QStringLiteral("The best solution of each setting on the planning units"),
      [&](QPainter& painter) { Paint(painter, data, size); });
}

void WriteMapImage(const MapData& data, ChartImageFormat format, const QString& path) {
  // The image is complete in memory before the file is touched, so a failure while drawing leaves
  // the old file as it was.
  const QByteArray bytes = MapImageBytes(data, format);
  ReplaceFileContent(CoreFileName(path), std::string_view(bytes.constData(), bytes.size()));
}

}  // namespace velmor
