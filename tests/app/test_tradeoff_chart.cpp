// The trade-off chart as the window and the image lay it out: the labels of points close
// together do not overlap, and the legend shows the knee's ring.
#include <gtest/gtest.h>

#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLegend>
#include <QLegendMarker>
#include <QScatterSeries>
#include <vector>

#include "editor/results/chart_image.h"
#include "editor/results/tradeoff_chart.h"

namespace velmor {
namespace {

// Points as (cost, boundary), labelled 1, 2, 3, ... on the front.
TradeoffChartData Data(const std::vector<QPointF>& points, std::optional<std::size_t> knee) {
  TradeoffChartData data;
  // Labels count from 1 while knee is an index from 0: a knee of 2 marks the point labelled 3.
  for (std::size_t i = 0; i < points.size(); ++i)
    data.points.push_back(
        {QString::number(i + 1), double(i + 1), points[i].x(), points[i].y(), true});
  data.knee = knee;
  return data;
}

// Gives one flag a point, in the order of chart.points, so the expected lists below read by
// position.
std::vector<bool> LabelsShown(const TradeoffChart& chart) {
  std::vector<bool> shown;
  for (const QScatterSeries* point : chart.points) shown.push_back(point->pointLabelsVisible());
  return shown;
}

// Lays the chart out in a scene without a view or a window. The scene takes ownership of each
// chart added to it, so charts from earlier calls stay there until the fixture ends, while chart_
// refers to the latest.
class TradeoffChartLabels : public ::testing::Test {
 protected:
  TradeoffChart LaidOut(const TradeoffChartData& data, QSizeF size = QSizeF(kChartImageSize)) {
    chart_ = MakeTradeoffChart(data);
    scene_.addItem(chart_.chart);
    Resize(size);
    return chart_;
  }
  void Resize(QSizeF size) {
    chart_.chart->setGeometry(QRectF(QPointF(0, 0), size));
    // No event loop runs in these tests, so the layout is activated by hand; otherwise the labels
    // could be read before the new size has taken effect.
    chart_.chart->layout()->activate();
  }

  QGraphicsScene scene_;
  TradeoffChart chart_;
};

TEST_F(TradeoffChartLabels, OfPointsCloseTogetherTheKneeThenTheLowestBlmKeepsItsLabel) {
  // In the first case the costs span 33481100, but the first four points lie within 200 of each
  // other, and within 2.84 on a boundary range of 3704.1. They fall on nearly the same spot, so
  // only label 1 stays. In the second case the knee at index 1 keeps its label and both close
  // neighbours lose theirs, even the lower one.
  const struct {
    const char* name;
    std::vector<QPointF> points;
    std::optional<std::size_t> knee;
    std::vector<bool> shown;
  } cases[] = {
      {"flat, then bending",
       {{20015900, 5713.04},
        {20015900, 5713.04},
        {20015950, 5712.9},
        {20016100, 5710.2},
        {25219100, 4756.26},
        {53497000, 2008.94}},
       std::nullopt,
       {true, false, false, false, true, true}},
      {"the knee among them",
       {{1000, 900}, {1001, 899}, {1002, 898}, {3000, 100}},
       1,
       {false, true, false, true}},
      {"apart", {{1000, 900}, {1040, 600}, {1150, 200}, {2600, 170}}, 2, {true, true, true, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LabelsShown(LaidOut(Data(c.points, c.knee))), c.shown);
  }
}

TEST_F(TradeoffChartLabels, ALargerChartShowsTheLabelsThatFitThere) {
  // 30 apart on a range of 3000: a few pixels on the image, a hundred on a wide window.
  LaidOut(Data({{1000, 500}, {1030, 500}, {4000, 500}}, std::nullopt));
  EXPECT_EQ(LabelsShown(chart_), (std::vector<bool>{true, false, true}));
  // The same chart is resized, not built anew, so a label hidden at the smaller size has to come
  // back when the layout changes.
  Resize(QSizeF(12000, 680));
  EXPECT_EQ(LabelsShown(chart_), (std::vector<bool>{true, true, true}));
}

TEST_F(TradeoffChartLabels, TheLegendDrawsTheSeriesShapesAndNamesTheKnee) {
  LaidOut(Data({{1000, 900}, {1040, 600}, {1150, 200}, {2600, 170}}, 2));
  EXPECT_EQ(chart_.chart->legend()->markerShape(), QLegend::MarkerShapeFromSeries);
  QStringList shown;
  for (QLegendMarker* marker : chart_.chart->legend()->markers()) {
    // The legend holds markers that are hidden as well; only the visible ones make up what a user
    // reads, and their order is checked too.
    if (marker->isVisible()) shown.append(marker->label());
  }
  EXPECT_EQ(shown, (QStringList{"BLM order", "Front", "Suggested knee: BLM 3"}));
}

}  // namespace
}  // namespace velmor
