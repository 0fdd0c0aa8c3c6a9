#pragma once

#include <QPainter>
#include <QRectF>
#include <QTransform>
#include <cstdint>
#include <optional>
#include <vector>

#include "editor/map/map_colours.h"
#include "editor/map/map_data.h"

namespace velmor {

// The transform that shows `view` (layer coordinates, north up) whole and centred in
// `target` (device coordinates), its shape kept.
QTransform ViewTransform(const QRectF& view, const QRectF& target);

// Draws the features that meet `view` in their classes' colours into `target`.
void PaintMap(QPainter& painter, const MapScene& scene, const std::vector<std::uint8_t>& classes,
              const std::vector<MapClass>& palette, const QRectF& view, const QRectF& target);

// Draws a legend of `classes` from `at` downwards; returns its size.
QSizeF PaintLegend(QPainter& painter, const std::vector<MapClass>& classes, QPointF at);

// The cells of the small multiples of `count` settings in `area`, row by row.
std::vector<QRectF> MultipleCells(std::size_t count, const QRectF& area);
// The part of a cell its map is drawn in, below its title.
QRectF MultipleMapArea(const QRectF& cell);

// The best solution of every setting in its cell, titled with its values, cost and boundary;
// the `chosen` one framed.
void PaintSmallMultiples(QPainter& painter, const MapData& data, const QRectF& area,
                         std::optional<std::size_t> chosen);

}  // namespace velmor
