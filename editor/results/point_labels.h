#pragma once

#include <QFont>
#include <QGraphicsObject>
#include <QLineF>
#include <QRectF>
#include <QString>
#include <cstddef>
#include <optional>
#include <vector>

namespace velmor {

// Where a point's label is drawn: its text's box, and the leader line to the point when the
// label had to move away from it.
struct LabelPlace {
  QRectF box;
  std::optional<QLineF> leader;
};

// One point to label: where it is drawn, how wide its marker is, its label's size.
struct LabelledPoint {
  QPointF at;
  double marker = 0;
  QSizeF label;
};

// Places the labels of `points` in `order` (the first the most wanted), each where it overlaps
// no label placed before it and no other point's marker: beside its point, else a little away
// with a leader line, else not at all (the hover and the table still give it). Inside `area`.
std::vector<std::optional<LabelPlace>> PlaceLabels(const std::vector<LabelledPoint>& points,
                                                   const std::vector<std::size_t>& order,
                                                   const QRectF& area);

// The labels of a chart's points, drawn over the chart; laid out again whenever the chart's
// plot area changes (the window's size, or the image's).
class PointLabels : public QGraphicsObject {
 public:
  // `texts` one a point, `order` as for PlaceLabels.
  PointLabels(QGraphicsItem* parent, std::vector<QString> texts, std::vector<double> markers,
              std::vector<std::size_t> order);

  // Lays the labels out for the points drawn at `at` (one a text), inside `area`.
  void layOut(const std::vector<QPointF>& at, const QRectF& area);
  const std::vector<std::optional<LabelPlace>>& places() const { return places_; }
  const QString& text(std::size_t point) const { return texts_[point]; }

  QRectF boundingRect() const override { return bounds_; }
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  std::vector<QString> texts_;
  std::vector<double> markers_;
  std::vector<std::size_t> order_;
  QFont font_;
  std::vector<std::optional<LabelPlace>> places_;
  QRectF bounds_;
};

}  // namespace velmor
