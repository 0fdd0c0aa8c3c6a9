/*
 * Paints planning unit features, legends and small multiples with the caller's painter.
 * PaintSmallMultiples splits its area into cells, writes each setting's two title lines and hands
 * the rest of the cell to PaintMap, which places layer coordinates with ViewTransform.
 * ViewTransform and MultipleCells only compute, so code that handles the mouse can call them with
 * the same arguments and land on what was drawn. PaintMap and PaintLegend restore the painter's
 * state; PaintSmallMultiples leaves its pen changed.
 */
#include "editor/map/map_painter.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace velmor {

namespace {

constexpr double kPointRadius = 3;
constexpr double kTitleLines = 2;
constexpr double kSmallUnit = 4;  // pixels

}  // namespace

QTransform ViewTransform(const QRectF& view, const QRectF& target) {
  // The smaller ratio lets the whole view fit: 100 by 50 units in 200 by 200 pixels give min(2, 4)
  // = 2 pixels a unit. Both sides of `view` must be above zero.
  const double scale = std::min(target.width() / view.width(), target.height() / view.height());
  QTransform transform;
  // Qt applies the step added last first: the view's centre moves to the origin, y is turned over
  // with the scaling because device y grows downwards, then the origin moves to the target's
  // centre.
  transform.translate(target.center().x(), target.center().y());
  transform.scale(scale, -scale);
  transform.translate(-view.center().x(), -view.center().y());
  return transform;
}

void PaintMap(QPainter& painter, const MapScene& scene, const std::vector<std::uint8_t>& classes,
              const std::vector<MapClass>& palette, const QRectF& view, const QRectF& target) {
  const QTransform transform = ViewTransform(view, target);
  // The target may have another shape than the view, so more of the layer than `view` can show;
  // features in those margins are drawn too.
  const QRectF shown = transform.inverted().mapRect(target);
  const std::vector<std::size_t> features = scene.featuresIn(shown);
  // A class at a time: one brush for each.
  std::vector<std::vector<std::size_t>> byClass(palette.size());
  double area = 0;
  for (const std::size_t f : features) {
    // `classes` needs an entry for each feature and `palette` at least one class. A class past the
    // palette's end takes the last colour.
    byClass[std::min<std::size_t>(classes[f], palette.size() - 1)].push_back(f);
    // Bounding boxes stand in for true areas. Their mean times the scale squared is in square
    // pixels: boxes of 100 by 100 units at 0.1 pixels a unit give 100, over the limit of 64, so
    // outlines show.
    area += scene.bounds(f).width() * scene.bounds(f).height();
  }
  // Outlines only where the units are large enough on screen to show them.
  const double pixels =
      features.empty() ? 0 : area / double(features.size()) * transform.m11() * transform.m11();
  const QPen outline(pixels > 64 ? QColor(0x80, 0x80, 0x80) : QColor(Qt::transparent), 0);

  painter.save();
  painter.setClipRect(target);
  for (std::size_t c = 0; c < byClass.size(); ++c) {
    const QColor colour = palette[c].colour;
    for (const std::size_t f : byClass[c]) {
      switch (scene.kind(f)) {
        case map::GeometryKind::Polygon:
          // A unit a few pixels across is its box: the same to the eye, and far quicker.
          if (const QRectF box = transform.mapRect(scene.bounds(f));
              box.width() < kSmallUnit && box.height() < kSmallUnit) {
            // `box` is already in pixels, so the layer transform must not apply to it again.
            painter.resetTransform();
            painter.fillRect(box, colour);
            break;
          }
          painter.setTransform(transform);
          painter.setPen(pixels > 64 ? outline : QPen(Qt::NoPen));
          painter.setBrush(colour);
          if (scene.parts(f).size() == 1) {
            painter.drawPolygon(scene.parts(f).front(), Qt::OddEvenFill);
          } else {
            // All rings go into one path so that the odd-even rule leaves a ring inside another
            // open as a hole; filled one by one, the hole would be covered.
            QPainterPath path;
            path.setFillRule(Qt::OddEvenFill);
            for (const QPolygonF& ring : scene.parts(f)) path.addPolygon(ring);
            painter.drawPath(path);
          }
          break;
        case map::GeometryKind::Line:
          painter.setTransform(transform);
          // White lines would vanish on a white page, so they are drawn grey.
          painter.setPen(QPen(colour == Qt::white ? QColor(0xa0, 0xa0, 0xa0) : colour, 2));
          painter.setBrush(Qt::NoBrush);
          for (const QPolygonF& path : scene.parts(f)) painter.drawPolyline(path);
          break;
        case map::GeometryKind::Point:
          // Only the centre is mapped; the circle is drawn without the layer transform and keeps
          // its radius at any zoom.
          painter.resetTransform();
          painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 0));
          painter.setBrush(colour);
          for (const QPolygonF& points : scene.parts(f)) {
            for (const QPointF& point : points) {
              painter.drawEllipse(transform.map(point), kPointRadius, kPointRadius);
            }
          }
          break;
        case map::GeometryKind::None:
          break;
      }
    }
  }
  painter.restore();
}

QSizeF PaintLegend(QPainter& painter, const std::vector<MapClass>& classes, QPointF at) {
  const QFontMetricsF metrics(painter.font());
  // A font 14 high gives rows of 16, boxes 12 wide and names that start 18 from the left.
  const double line = metrics.height() + 2;
  double width = 0;
  painter.save();
  painter.resetTransform();
  for (std::size_t i = 0; i < classes.size(); ++i) {
    const QPointF row = at + QPointF(0, line * double(i));
    painter.setPen(QPen(QColor(0x60, 0x60, 0x60), 0));
    painter.setBrush(classes[i].colour);
    painter.drawRect(QRectF(row + QPointF(0, 2), QSizeF(line - 4, line - 4)));
    painter.setPen(Qt::black);
    painter.drawText(row + QPointF(line + 2, metrics.ascent() + 1), classes[i].name);
    width = std::max(width, line + 2 + metrics.horizontalAdvance(classes[i].name));
  }
  painter.restore();
  return {width, line * double(classes.size())};
}

std::vector<QRectF> MultipleCells(std::size_t count, const QRectF& area) {
  std::vector<QRectF> cells;
  if (count == 0) return cells;
  // The most columns that keep the cells nearest to square.
  std::size_t columns = 1;
  double best = 0;
  for (std::size_t c = 1; c <= count; ++c) {
    const std::size_t rows = (count + c - 1) / c;
    const double side = std::min(area.width() / double(c), area.height() / double(rows));
    // On a tie the fewer columns stay. 4 settings in 800 by 200 give sides of 50, 100, 100 and 200
    // for 1 to 4 columns, so one row of 4.
    if (side > best) {
      best = side;
      columns = c;
    }
  }
  const std::size_t rows = (count + columns - 1) / columns;
  const double w = area.width() / double(columns), h = area.height() / double(rows);
  for (std::size_t i = 0; i < count; ++i) {
    cells.emplace_back(area.left() + w * double(i % columns), area.top() + h * double(i / columns),
                       w, h);
  }
  return cells;
}

QRectF MultipleMapArea(const QRectF& cell) {
  // Measured with the default font, while the titles use the painter's: the map stays below them
  // as long as the painter's font is no taller.
  const double title = QFontMetricsF(QFont()).height() * kTitleLines + 4;
  return cell.adjusted(4, title, -4, -4);
}

void PaintSmallMultiples(QPainter& painter, const MapData& data, const QRectF& area,
                         std::optional<std::size_t> chosen) {
  const std::vector<QRectF> cells = MultipleCells(data.settings.size(), area);
  const std::vector<MapClass>& palette = MapClasses(MapModeKind::BestSolution);
  for (std::size_t s = 0; s < cells.size(); ++s) {
    const QRectF& cell = cells[s];
    const QRectF mapArea = MultipleMapArea(cell);
    painter.setPen(Qt::black);
    const QFontMetricsF metrics(painter.font());
    painter.drawText(QRectF(cell.left() + 4, cell.top() + 2, cell.width() - 8, metrics.height()),
                     Qt::AlignHCenter, data.settings[s].title);
    painter.drawText(QRectF(cell.left() + 4, cell.top() + 2 + metrics.height(), cell.width() - 8,
                            metrics.height()),
                     Qt::AlignHCenter, data.settings[s].subtitle);
    // Each map shows the layer's full extent, so settings compare place by place. `data.scene`
    // must be set whenever there are settings.
    PaintMap(painter, *data.scene, FeatureClasses(data, s, MapModeKind::BestSolution), palette,
             data.scene->extent(), mapArea);
    if (chosen == s) {
      painter.setPen(QPen(QColor(0xd6, 0x60, 0x4d), 2));
      painter.setBrush(Qt::NoBrush);
      painter.drawRect(cell.adjusted(1, 1, -1, -1));
    }
  }
}

}  // namespace velmor
