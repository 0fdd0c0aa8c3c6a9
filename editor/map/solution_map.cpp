/*
 * Shows map data in a widget whose picture is painted into a QImage on a worker thread. Changes of
 * data, setting, mode, view or size go through redraw(): start() launches a thread with a copy of
 * the state, and deliver() takes the image back on the widget's thread. One drawing runs at a
 * time, and changes made meanwhile lead to one more with the newest state. Until then paintEvent()
 * moves and scales the last image to the current view. Mouse handling uses the same areas and
 * transforms as the drawing, so both agree on places.
 */
#include "editor/map/solution_map.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWheelEvent>
#include <cmath>

#include "editor/map/map_painter.h"
#include "sweep/results_table.h"

namespace velmor {

namespace {

// Room at the right of a single map for its legend.
constexpr int kLegendWidth = 170;

QString StatusName(int status) {
  if (status == 1) return QStringLiteral("in the starting reserve");
  if (status == 2) return QStringLiteral("locked in");
  if (status >= 3) return QStringLiteral("locked out");
  return QStringLiteral("free");
}

QRectF SingleMapArea(QSize size) {
  // The minimum of 10 keeps the scale above zero, so the transform can be inverted however small
  // the widget is.
  return QRectF(4, 4, std::max(10, size.width() - kLegendWidth - 8),
                std::max(10, size.height() - 8));
}

QRectF MultiplesArea(QSize size) {
  return QRectF(0, 0, std::max(10, size.width() - kLegendWidth), size.height());
}

}  // namespace

QImage DrawMapImage(const MapData& data, std::optional<std::size_t> setting, MapModeKind mode,
                    bool all, const QRectF& view, QSize size, qreal ratio) {
  QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
  // The painter works in the widget's own pixels.
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  if (!data.scene) return image;
  QPainter painter(&image);
  const QRectF area = SingleMapArea(size);
  if (all) {
    // The small multiples are the best solutions, whatever the mode.
    mode = MapModeKind::BestSolution;
    PaintSmallMultiples(painter, data, MultiplesArea(size), setting);
  } else {
    // Without a setting, FeatureClasses gets the index one past the last.
    PaintMap(painter, *data.scene,
             FeatureClasses(data, setting.value_or(data.settings.size()), mode), MapClasses(mode),
             view, area);
  }
  painter.setPen(Qt::black);
  // Placed from the single map's area in both cases: in a widget 600 wide the legend starts at 434
  // and the multiples end at 430.
  const QPointF legend(area.right() + 8, 8);
  painter.drawText(legend + QPointF(0, painter.fontMetrics().ascent()), MapModeName(mode));
  PaintLegend(painter, MapClasses(mode), legend + QPointF(0, painter.fontMetrics().height() + 4));
  return image;
}

SolutionMap::SolutionMap(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("SolutionMap"));
  // Without tracking, moves arrive only while a button is down, and there would be no hover text.
  setMouseTracking(true);
  setMinimumSize(240, 180);
}

SolutionMap::~SolutionMap() = default;

void SolutionMap::setData(std::shared_ptr<const MapData> data, bool keepView) {
  data_ = std::move(data);
  // `setting_` stays when the data changes, so it may lie past the new settings; hoverText()
  // checks for that.
  if (data_ && data_->scene && !keepView) view_ = data_->scene->extent();
  redraw();
}

void SolutionMap::setSetting(std::optional<std::size_t> setting) {
  if (setting == setting_) return;
  setting_ = setting;
  redraw();
}

void SolutionMap::setMode(MapModeKind mode) {
  if (mode == mode_) return;
  mode_ = mode;
  redraw();
}

void SolutionMap::setAllSettings(bool all) {
  if (all == all_) return;
  all_ = all;
  redraw();
}

void SolutionMap::zoomToFit() {
  if (!data_ || !data_->scene) return;
  view_ = data_->scene->extent();
  redraw();
}

QRectF SolutionMap::mapArea() const {
  return SingleMapArea(size());
}

QPointF SolutionMap::widgetPoint(QPointF layerPoint) const {
  return ViewTransform(view_, mapArea()).map(layerPoint);
}

QString SolutionMap::hoverText(QPoint place) const {
  if (!data_ || !data_->scene || all_ || !mapArea().contains(place)) return {};
  const QTransform transform = ViewTransform(view_, mapArea());
  const QPointF point = transform.inverted().map(QPointF(place));
  // Four pixels in layer units: at 0.5 pixels a unit that is 8 units, so lines and points are as
  // easy to hit at any zoom.
  const double reach = 4 / transform.m11();
  const std::optional<std::size_t> feature = data_->scene->featureAt(point, reach);
  if (!feature) return {};
  const std::int64_t unit = data_->scene->unitOf(*feature);
  if (unit == map::kNoMatch) return QStringLiteral("a feature without a planning unit");
  // Converted only after the test for kNoMatch. The same number indexes the units' lists and the
  // setting's selections and best solution.
  const auto u = static_cast<std::size_t>(unit);
  QString text = QStringLiteral("Unit %1: cost %2, %3")
                     .arg(data_->units.ids[u])
                     .arg(QString::fromStdString(sweep::ResultsNumber(data_->units.costs[u])),
                          StatusName(data_->units.statuses[u]));
  if (setting_ && *setting_ < data_->settings.size()) {
    const map::SettingSolutions& solutions = data_->settings[*setting_].solutions;
    if (solutions.frequency) {
      text += QStringLiteral(", selected in %1 of %2 runs")
                  .arg(solutions.selections[u])
                  .arg(solutions.frequencyRuns);
    }
    if (solutions.best) {
      text += (*solutions.best)[u] ? QStringLiteral(", in the best solution")
                                   : QStringLiteral(", not in the best solution");
    }
  }
  return text;
}

std::optional<std::size_t> SolutionMap::multipleAt(QPoint place) const {
  if (!data_ || !all_) return std::nullopt;
  const std::vector<QRectF> cells = MultipleCells(data_->settings.size(), MultiplesArea(size()));
  for (std::size_t s = 0; s < cells.size(); ++s) {
    // contains() includes the edges, so on a shared edge the earlier setting wins.
    if (cells[s].contains(place)) return s;
  }
  return std::nullopt;
}

SolutionMap::Request SolutionMap::request() const {
  // A copy of what a drawing needs, so the thread need not read the widget; the shared data stays
  // alive even when setData() replaces it.
  return {data_, setting_, mode_, all_, view_, size(), devicePixelRatioF()};
}

void SolutionMap::redraw() {
  if (drawing_) {
    // One flag is enough however many changes come: three moves of a drag during one drawing lead
    // to a single further drawing.
    again_ = true;
    return;
  }
  start(request());
}

void SolutionMap::start(const Request& asked) {
  if (!asked.data || !asked.data->scene || asked.size.isEmpty()) {
    image_ = QImage();
    update();
    return;
  }
  drawing_ = true;
  // Changes up to now are in `asked`; only later ones call for another drawing.
  again_ = false;
  // The last thread posted its result before `drawing_` was cleared, so this wait is short.
  if (thread_.joinable()) thread_.join();
  QPointer<SolutionMap> self(this);
  thread_ = std::jthread([self, asked] {
    QImage image =
        DrawMapImage(*asked.data, asked.setting, asked.mode, asked.all, asked.view, asked.size);
    image.setDevicePixelRatio(asked.ratio);
    // Back on the widget's thread; dropped when the widget is gone.
    QMetaObject::invokeMethod(
        self,
        [self, image, asked] {
          if (self) self->deliver(image, asked.view, asked.all);
        },
        Qt::QueuedConnection);
  });
}

void SolutionMap::deliver(const QImage& image, const QRectF& view, bool all) {
  drawing_ = false;
  // Taken even when the view has moved on, so a long drag still gets fresh pictures.
  image_ = image;
  imageView_ = view;
  imageAll_ = all;
  update();
  if (again_) start(request());
}

void SolutionMap::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  if (!data_ || !data_->scene) return;
  if (image_.isNull()) return;
  // Multiples do not depend on the view, so they are drawn as they stand. Just after a switch
  // between one map and all, the image of the other kind stays up unmoved.
  if (imageAll_ || all_ || imageView_ == view_) {
    painter.drawImage(QPointF(0, 0), image_);
    return;
  }
  // The image before, moved and scaled to the view asked for until the new one is drawn.
  const QRectF area = mapArea();
  const QTransform from = ViewTransform(imageView_, area);
  const QTransform to = ViewTransform(view_, area);
  painter.setClipRect(area);
  // Qt applies the left factor first: a pixel of the old image goes back to layer coordinates,
  // then to its place in the current view. The clip keeps the moved image out of the legend's
  // room.
  painter.setTransform(from.inverted() * to);
  painter.drawImage(QPointF(0, 0), image_);
}

void SolutionMap::resizeEvent(QResizeEvent*) {
  redraw();
}

void SolutionMap::wheelEvent(QWheelEvent* event) {
  if (!data_ || !data_->scene || all_) return;
  const QTransform transform = ViewTransform(view_, mapArea());
  const QPointF at = transform.inverted().map(event->position());
  // A usual wheel notch is 120, so one notch up shows 0.8 of the width and one down 1.25, which
  // cancel out. With a view of 100 units from 0 and the mouse at 25, one notch up gives 80 units
  // from 5: 25 is still a quarter of the way in.
  const double factor = std::pow(0.8, event->angleDelta().y() / 120.0);
  // The point under the mouse stays where it is.
  view_ = QRectF(at + (view_.topLeft() - at) * factor, view_.size() * factor);
  redraw();
  event->accept();
}

void SolutionMap::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  if (all_) {
    if (const std::optional<std::size_t> setting = multipleAt(event->position().toPoint())) {
      emit settingClicked(*setting);
    }
    return;
  }
  drag_ = event->position().toPoint();
}

void SolutionMap::mouseMoveEvent(QMouseEvent* event) {
  const QPoint place = event->position().toPoint();
  if (drag_ && (event->buttons() & Qt::LeftButton)) {
    const QTransform transform = ViewTransform(view_, mapArea());
    const QPointF moved =
        transform.inverted().map(QPointF(*drag_)) - transform.inverted().map(QPointF(place));
    // `moved` runs against the mouse: 10 pixels to the right at 2 pixels a unit shift the view 5
    // units left, so the map follows the hand.
    view_.translate(moved);
    // The next move is measured from here; measured from the press, the earlier steps would be
    // added again.
    drag_ = place;
    redraw();
    return;
  }
  emit hoverChanged(hoverText(place));
}

void SolutionMap::mouseReleaseEvent(QMouseEvent*) {
  drag_.reset();
}

void SolutionMap::leaveEvent(QEvent*) {
  // The empty text clears the last hover text, which would otherwise stay.
  emit hoverChanged({});
}

}  // namespace velmor
