// The trade-off chart as the window and the image lay it out: every label clear of the other
// labels and of the other points, the knee's and the lowest value's first, the points in a few
// series however many there are, the axes' numbers grouped as the locale groups digits.
#include <gtest/gtest.h>

#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLegend>
#include <QLegendMarker>
#include <QLocale>
#include <QRegularExpression>
#include <QScatterSeries>
#include <vector>

#include "editor/results/chart_image.h"
#include "editor/results/point_labels.h"
#include "editor/results/tradeoff_chart.h"

namespace velmor {
namespace {

// Points as (cost, boundary), labelled 1, 2, 3, ...; on the front unless `others` says not.
TradeoffChartData Data(const std::vector<QPointF>& points, std::optional<std::size_t> knee,
                       const std::vector<std::size_t>& others = {}) {
  TradeoffChartData data;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const bool front = std::find(others.begin(), others.end(), i) == others.end();
    data.points.push_back(
        {QString::number(i + 1), double(i + 1), points[i].x(), points[i].y(), front, {}});
  }
  data.knee = knee;
  return data;
}

// How each point is labelled: 'b' beside it, 'l' away with a leader line, '-' not at all.
std::string LabelKinds(const TradeoffChart& chart) {
  std::string kinds;
  for (const std::optional<LabelPlace>& place : chart.labels->places())
    kinds += !place ? '-' : place->leader ? 'l' : 'b';
  return kinds;
}

class TradeoffChartLabels : public ::testing::Test {
 protected:
  TradeoffChart LaidOut(const TradeoffChartData& data, QSizeF size = QSizeF(kChartImageSize)) {
    data_ = data;
    chart_ = MakeTradeoffChart(data_);
    scene_.addItem(chart_.chart);
    Resize(size);
    return chart_;
  }
  void Resize(QSizeF size) {
    chart_.chart->setGeometry(QRectF(QPointF(0, 0), size));
    chart_.chart->layout()->activate();
  }

  // No label overlaps another, or covers a point that is not its own, or leaves the plot area.
  void ExpectClear() {
    const auto& places = chart_.labels->places();
    const QRectF area = chart_.chart->plotArea();
    for (std::size_t i = 0; i < places.size(); ++i) {
      if (!places[i]) continue;
      SCOPED_TRACE(i);
      EXPECT_TRUE(area.contains(places[i]->box));
      for (std::size_t j = 0; j < places.size(); ++j) {
        if (j == i) continue;
        if (places[j]) {
          EXPECT_FALSE(places[i]->box.intersects(places[j]->box)) << j;
        }
        EXPECT_FALSE(places[i]->box.contains(chart_.placeOf(data_, j))) << j;
      }
    }
  }

  QGraphicsScene scene_;
  TradeoffChartData data_;
  TradeoffChart chart_;
};

TEST_F(TradeoffChartLabels, OfPointsCloseTogetherTheKneeThenTheLowestKeepsItsLabelBesideIt) {
  const struct {
    const char* name;
    std::vector<QPointF> points;
    std::optional<std::size_t> knee;
    std::vector<std::size_t> others;
    std::string kinds;
  } cases[] = {
      {"flat, then bending",
       {{20015900, 5713.04},
        {20015900, 5713.04},
        {20015950, 5712.9},
        {20016100, 5710.2},
        {25219100, 4756.26},
        {53497000, 2008.94}},
       std::nullopt,
       {},
       "bbllbb"},
      {"the knee among them", {{1000, 900}, {1001, 899}, {1002, 898}, {3000, 100}}, 1, {}, "bblb"},
      // The first value under two hollow points off the front, just above it.
      {"the lowest under others",
       {{1000, 900}, {1003, 905}, {1006, 910}, {3000, 100}},
       std::nullopt,
       {1, 2},
       "bblb"},
      {"apart", {{1000, 900}, {1040, 600}, {1150, 200}, {2600, 170}}, 2, {}, "bbbb"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LaidOut(Data(c.points, c.knee, c.others));
    EXPECT_EQ(LabelKinds(chart_), c.kinds);
    ExpectClear();
  }
}

TEST_F(TradeoffChartLabels, ALargerChartShowsTheLabelsBesideTheirPointsThatFitThere) {
  // 2 apart on a range of 3000: a pixel on the image, forty on a wide window.
  LaidOut(Data({{1000, 500}, {1002, 500}, {1004, 500}, {1006, 500}, {4000, 500}}, std::nullopt));
  EXPECT_EQ(LabelKinds(chart_).substr(2, 2), "ll");
  Resize(QSizeF(60000, 680));
  EXPECT_EQ(LabelKinds(chart_), "bbbbb");
}

TEST_F(TradeoffChartLabels, ManyPointsTakeAFewSeriesAndTheLabelsThatFit) {
  std::vector<QPointF> points;
  for (int i = 0; i < 10000; ++i) points.emplace_back(1e6 + i * 1e3, 5e5 - i * 40.0 + (i % 7));
  LaidOut(Data(points, 5000));
  EXPECT_LE(chart_.chart->series().size(), 8);
  const std::string kinds = LabelKinds(chart_);
  EXPECT_NE(kinds[5000], '-') << "the knee";
  EXPECT_EQ(kinds[0], 'b') << "the lowest";
  const auto shown = std::count_if(kinds.begin(), kinds.end(), [](char k) { return k != '-'; });
  EXPECT_GT(shown, 10);
  EXPECT_LT(shown, 1000) << "thinned";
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

TEST(TradeoffChartAxes, NumbersAreGroupedAsTheLocaleGroupsDigitsAndTheAxesNamed) {
  const QLocale before;
  for (const QLocale& locale : {QLocale(QLocale::French, QLocale::France),
                                QLocale(QLocale::English, QLocale::UnitedStates), QLocale::c()}) {
    SCOPED_TRACE(locale.name().toStdString());
    QLocale::setDefault(locale);
    TradeoffChartData data = Data({{1.2e10, 900}, {1.4e10, 600}, {1.6e10, 200}}, 1);
    const QString svg = QString::fromUtf8(ChartImageBytes(data, ChartImageFormat::Svg));
    // A tick's number in the locale's groups of three (the image writes a space for any).
    QString separator = QLocale(locale.language(), locale.territory()).groupSeparator();
    if (separator.trimmed().isEmpty() || locale == QLocale::c()) separator = QStringLiteral(" ");
    if (locale == QLocale::c()) separator = QStringLiteral(",");
    const QString group = QRegularExpression::escape(separator);
    const QString thousands = QStringLiteral("(") + group + QStringLiteral("\\d{3}){3}<");
    EXPECT_TRUE(svg.contains(QRegularExpression(QStringLiteral(">1\\d") + thousands)))
        << svg.toStdString();
    EXPECT_FALSE(svg.contains(QStringLiteral("e+10")));
    EXPECT_FALSE(svg.contains(QStringLiteral("...")) || svg.contains(QChar(0x2026))) << "cut short";
    EXPECT_TRUE(svg.contains(QStringLiteral("Boundary length")));
    EXPECT_TRUE(svg.contains(QStringLiteral("Cost")));
  }
  QLocale::setDefault(before);
}

}  // namespace
}  // namespace velmor
