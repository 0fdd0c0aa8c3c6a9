/*
 * Renders a trade-off chart to PNG or SVG bytes in memory and writes them to a file.
 * WriteChartImage() calls ChartImageBytes(), which has DrawChart() lay the chart out in a
 * temporary scene and PaintedImageBytes() paint that scene onto the chosen format's device. The
 * scene lives only for the length of the paint callback, so nothing from it may be kept.
 */
#include "editor/results/chart_image.h"

#include <QBuffer>
#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include "params/text_file.h"
#include "ui/core_file_name.h"

namespace velmor {
namespace {

// The chart laid out at `size` in a scene of its own, drawn by `paint`.
template <typename Paint>
void DrawChart(const TradeoffChartData& data, QSize size, Paint paint) {
  QGraphicsScene scene;
  QChart* chart = MakeTradeoffChart(data).chart;
  scene.addItem(chart);  // the scene owns it now
  // No window or event loop will lay this chart out, so its size is set and the layout activated
  // by hand before painting.
  chart->setGeometry(QRectF(QPointF(0, 0), QSizeF(size)));
  chart->layout()->activate();
  // Fixes what render() takes as its source: at 960 by 680 the chart fills the image one to one,
  // whatever its items' own bounds.
  scene.setSceneRect(chart->geometry());
  paint(scene);
}

}  // namespace

// The dot counts: "a.PNG" gives Png, a file called just "png" gives none.
std::optional<ChartImageFormat> ChartImageFormatOf(const QString& path) {
  if (path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) return ChartImageFormat::Png;
  if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) return ChartImageFormat::Svg;
  return std::nullopt;
}

QByteArray PaintedImageBytes(ChartImageFormat format, QSize size, const QString& title,
                             const QString& description,
                             const std::function<void(QPainter&)>& paint) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (format == ChartImageFormat::Png) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be filled before painting.
    image.fill(Qt::white);
    {
      // The inner block ends the painter before the image is saved.
      QPainter painter(&image);
      painter.setRenderHint(QPainter::Antialiasing);
      painter.setRenderHint(QPainter::TextAntialiasing);
      paint(painter);
    }
    image.save(&buffer, "PNG");
  } else {
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(title);
    svg.setDescription(description);
    // Declared after the generator, so destroyed first: ending the painter completes the SVG in
    // the buffer, and both are gone before `bytes` is returned.
    QPainter painter(&svg);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter);
  }
  return bytes;
}

QByteArray ChartImageBytes(const TradeoffChartData& data, ChartImageFormat format, QSize size) {
  QByteArray bytes;
  // The callback runs before DrawChart() returns, so capturing `bytes` by reference is enough.
  DrawChart(data, size, [&](QGraphicsScene& scene) {
    bytes = PaintedImageBytes(format, size, data.title,
                              QStringLiteral("Cost against boundary length, one point a BLM value"),
                              [&](QPainter& painter) { scene.render(&painter); });
  });
  return bytes;
}

void WriteChartImage(const TradeoffChartData& data, ChartImageFormat format, const QString& path) {
  // The whole image is made before the file is touched, and `bytes` must live through the call
  // below, which gets only a view of it.
  const QByteArray bytes = ChartImageBytes(data, format);
  ReplaceFileContent(CoreFileName(path), std::string_view(bytes.constData(), bytes.size()));
}

}  // namespace velmor
