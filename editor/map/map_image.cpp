#include "editor/map/map_image.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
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
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (format == ChartImageFormat::Png) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    {
      QPainter painter(&image);
      Paint(painter, data, size);
    }
    image.save(&buffer, "PNG");
  } else {
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(QStringLiteral("Best solutions"));
    svg.setDescription(QStringLiteral("The best solution of each setting on the planning units"));
    QPainter painter(&svg);
    Paint(painter, data, size);
  }
  return bytes;
}

void WriteMapImage(const MapData& data, ChartImageFormat format, const QString& path) {
  const QByteArray bytes = MapImageBytes(data, format);
  ReplaceFileContent(CoreFileName(path), std::string_view(bytes.constData(), bytes.size()));
}

}  // namespace velmor
