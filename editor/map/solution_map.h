#pragma once

#include <QImage>
#include <QPoint>
#include <QRectF>
#include <QWidget>
#include <memory>
#include <optional>
#include <thread>

#include "editor/map/map_colours.h"
#include "editor/map/map_data.h"

namespace velmor {

// The map of a sweep's solutions on its planning unit layer: one setting's best solution or
// selection frequency, or the best solutions of every setting side by side. Each view is drawn
// on a thread of its own into an image, which the widget shows (moved and scaled while the
// next is drawn), so that a large layer never holds up the window. Wheel zooms, dragging pans;
// the unit under the mouse is said through hoverChanged.
class SolutionMap : public QWidget {
  Q_OBJECT

 public:
  explicit SolutionMap(QWidget* parent = nullptr);
  ~SolutionMap() override;

  // The view is the whole layer unless `keepView`.
  void setData(std::shared_ptr<const MapData> data, bool keepView = false);
  void setSetting(std::optional<std::size_t> setting);
  void setMode(MapModeKind mode);
  void setAllSettings(bool all);
  void zoomToFit();

  const MapData* data() const { return data_.get(); }
  std::optional<std::size_t> setting() const { return setting_; }
  MapModeKind mode() const { return mode_; }
  bool allSettings() const { return all_; }
  // The part of the layer shown, in its coordinates.
  const QRectF& view() const { return view_; }
  // Whether a view is being drawn; the image shown is the one before until it is done.
  bool drawing() const { return drawing_; }
  const QImage& image() const { return image_; }
  // Where a point of the layer is in the widget, in the single map.
  QPointF widgetPoint(QPointF layerPoint) const;
  // The text said for the unit under `place`, empty over no unit.
  QString hoverText(QPoint place) const;

 signals:
  void hoverChanged(const QString& text);
  // A click on one of the small multiples.
  void settingClicked(std::size_t setting);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  struct Request {
    std::shared_ptr<const MapData> data;
    std::optional<std::size_t> setting;
    MapModeKind mode;
    bool all;
    QRectF view;
    QSize size;
    qreal ratio;
  };
  Request request() const;
  void redraw();
  void start(const Request& request);
  void deliver(const QImage& image, const QRectF& view, bool all);
  QRectF mapArea() const;
  std::optional<std::size_t> multipleAt(QPoint place) const;

  std::shared_ptr<const MapData> data_;
  std::optional<std::size_t> setting_;
  MapModeKind mode_ = MapModeKind::BestSolution;
  bool all_ = false;
  QRectF view_;
  QImage image_;
  QRectF imageView_;  // the view the image shows
  bool imageAll_ = false;
  bool drawing_ = false;
  bool again_ = false;  // asked to draw again while drawing
  std::optional<QPoint> drag_;
  std::jthread thread_;
};

// Draws what a request asks for into an image of `size` (the widget's pixels, `ratio` device
// pixels each): the map of one setting, or the small multiples, with the legend.
QImage DrawMapImage(const MapData& data, std::optional<std::size_t> setting, MapModeKind mode,
                    bool all, const QRectF& view, QSize size, qreal ratio = 1);

}  // namespace velmor
