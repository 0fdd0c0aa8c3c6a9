#include "editor/results/tradeoff_chart.h"

#include <QBrush>
#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "editor/results/point_labels.h"

namespace velmor {
namespace {

const QColor kFrontColour(0x1f, 0x5f, 0xa8);
const QColor kOtherColour(0x8c, 0x8c, 0x8c);
const QColor kKneeColour(0xd9, 0x6c, 0x00);
const QColor kChosenColour(0xc0, 0x10, 0x30);
const QColor kMissesColour(0xb0, 0x30, 0xa0);
const QColor kNotConvergedColour(0xc0, 0x90, 0x00);
const QColor kMediansColour(0x1b, 0x7a, 0x3c);
const QColor kBandColour(0xd9, 0x6c, 0x00, 0x50);
// A point on the front is drawn larger and last, so that a point under another stays seen.
constexpr double kFrontMarker = 10;
constexpr double kOtherMarker = 7;

// A number as the hover shows it: six significant digits, as Trenova writes them.
QString Number(double value) {
  // 1234567 comes out as 1.23457e+06 and 0.5 as 0.5, the form the axes' "%.6g" gives too.
  return QString::number(value, 'g', 6);
}

// The legend has markers for a series only once the chart holds it, so call this after the series
// is added.
void HideFromLegend(QChart& chart, QAbstractSeries* series) {
  for (QLegendMarker* marker : chart.legend()->markers(series)) marker->setVisible(false);
}

// A round step (1, 2, 2.5 or 5 times a power of ten) that cuts `span` into at most `parts`.
double RoundStep(double span, int parts) {
  const double rough = span / parts;
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  for (const double factor : {1.0, 2.0, 2.5, 5.0, 10.0}) {
    if (factor * power >= rough) return factor * power;
  }
  return 10 * power;
}

// Room around the points so that no marker or label sits on an axis, at most `ticks` round
// numbers along it, with as many decimals as their step needs, grouped as the locale groups
// digits.
void FitAxis(QValueAxis& axis, double low, double high, int ticks, bool counts = false) {
  double margin = (high - low) * 0.08;
  if (margin <= 0) margin = std::max(std::abs(high) * 0.1, 1.0);
  // Costs and lengths are never below 0: neither is the axis.
  const double from = counts ? 0 : low >= 0 ? std::max(0.0, low - margin) : low - margin;
  const double to = high + margin;
  const double step = counts ? std::max(1.0, std::ceil(RoundStep(to - from, ticks - 1)))
                             : RoundStep(to - from, ticks - 1);
  const double first = std::floor(from / step) * step;
  const double last = std::ceil(to / step) * step;
  axis.setRange(first, last);
  axis.setTickCount(static_cast<int>(std::lround((last - first) / step)) + 1);
  const int decimals = std::clamp(-static_cast<int>(std::floor(std::log10(step))), 0, 12);
  axis.setLabelFormat(QStringLiteral("%.%1f").arg(decimals));
}

// The locale the axes group digits by: the user's, with its group separator even where the
// locale is the plain C one.
QLocale AxisLocale() {
  QLocale locale;
  locale.setNumberOptions(QLocale::DefaultNumberOptions);
  return locale;
}

QScatterSeries* Ring(const QString& name, const QColor& colour, double size) {
  auto* ring = new QScatterSeries;
  ring->setName(name);
  ring->setMarkerShape(QScatterSeries::MarkerShapeCircle);
  ring->setMarkerSize(size);
  ring->setColor(Qt::transparent);
  ring->setBorderColor(colour);
  QPen pen(colour);
  pen.setWidthF(2.5);
  ring->setPen(pen);
  ring->setBrush(Qt::NoBrush);
  return ring;
}

QScatterSeries* Markers(const QString& name, const QColor& border, const QColor& fill,
                        double size) {
  auto* markers = new QScatterSeries;
  markers->setName(name);
  markers->setMarkerShape(QScatterSeries::MarkerShapeCircle);
  markers->setMarkerSize(size);
  markers->setColor(fill);
  markers->setBorderColor(border);
  return markers;
}

double MarkerOf(const TradeoffChartPoint& point) {
  return point.onFront && point.flagKind == PointFlag::None ? kFrontMarker : kOtherMarker;
}

// The chart with its axes, fitted to the points.
struct Frame {
  QChart* chart;
  QValueAxis* x;
  QValueAxis* y;

  void add(QAbstractSeries* series) const {
    chart->addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
  }
};

Frame MakeFrame(const TradeoffChartData& data) {
  auto* chart = new QChart;
  chart->setTitle(data.note.isEmpty() ? data.title.toHtmlEscaped()
                                      : data.title.toHtmlEscaped() + QStringLiteral("<br><i>") +
                                            data.note.toHtmlEscaped() + QStringLiteral("</i>"));
  chart->setAnimationOptions(QChart::NoAnimation);
  // At the side, a line each: the names of the knee, the band and the slope are long.
  chart->legend()->setAlignment(Qt::AlignRight);
  // The lines as lines and the knee as its ring, not as plain boxes.
  chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
  chart->setLocalizeNumbers(true);
  chart->setLocale(AxisLocale());
  Frame frame{chart, new QValueAxis, new QValueAxis};
  frame.x->setTitleText(data.xTitle);
  frame.y->setTitleText(data.yTitle);
  chart->addAxis(frame.x, Qt::AlignBottom);
  chart->addAxis(frame.y, Qt::AlignLeft);
  if (!data.points.empty()) {
    const auto [left, right] = std::minmax_element(
        data.points.begin(), data.points.end(),
        [](const TradeoffChartPoint& a, const TradeoffChartPoint& b) { return a.x < b.x; });
    const auto [low, high] = std::minmax_element(
        data.points.begin(), data.points.end(),
        [](const TradeoffChartPoint& a, const TradeoffChartPoint& b) { return a.y < b.y; });
    // Fewer numbers along x, where they stand side by side and large ones would not fit.
    FitAxis(*frame.x, left->x, right->x, 5);
    FitAxis(*frame.y, low->y, high->y, 7, data.yCounts);
  }
  return frame;
}

QPen LinePen(ChartLine::Style style) {
  switch (style) {
    case ChartLine::Style::Band: {
      QPen band(kBandColour, 14);
      band.setCapStyle(Qt::RoundCap);
      return band;
    }
    case ChartLine::Style::Slope:
      return QPen(kKneeColour, 1.5, Qt::DotLine);
    case ChartLine::Style::Second:
      break;
  }
  return QPen(kMediansColour, 1.5, Qt::DashDotLine);
}

// The curve in the order swept, thin, under the front's line; the band and the other lines.
QLineSeries* AddLines(const Frame& frame, const TradeoffChartData& data) {
  for (const ChartLine& line : data.lines) {
    if (line.style != ChartLine::Style::Band) continue;
    auto* band = new QLineSeries;
    band->setName(line.name);
    band->setPen(LinePen(line.style));
    band->replace(QList<QPointF>(line.points.begin(), line.points.end()));
    if (band->count() == 1) band->append(band->at(0));  // a round dot
    frame.add(band);
  }
  auto* curve = new QLineSeries;
  curve->setName(data.curveName.isEmpty() ? data.keyword + QStringLiteral(" order")
                                          : data.curveName);
  curve->setPen(data.frontName.isEmpty() ? QPen(kFrontColour, 2)
                                         : QPen(kOtherColour, 1, Qt::DashLine));
  for (const TradeoffChartPoint& point : data.points) curve->append(point.x, point.y);
  frame.add(curve);
  for (const ChartLine& line : data.lines) {
    if (line.style == ChartLine::Style::Band) continue;
    auto* series = new QLineSeries;
    series->setName(line.name);
    series->setPen(LinePen(line.style));
    series->replace(QList<QPointF>(line.points.begin(), line.points.end()));
    frame.add(series);
  }
  if (data.frontName.isEmpty()) return curve;

  std::vector<QPointF> front;
  for (const TradeoffChartPoint& point : data.points) {
    if (point.onFront) front.emplace_back(point.x, point.y);
  }
  std::sort(front.begin(), front.end(),
            [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
  auto* frontLine = new QLineSeries;
  frontLine->setName(data.frontName);
  frontLine->setPen(QPen(kFrontColour, 2.5));
  frontLine->replace(QList<QPointF>(front.begin(), front.end()));
  frame.add(frontLine);
  return curve;
}

// The points in a few series, whatever their number: the others, each flag's, the front's last.
void AddPoints(const Frame& frame, const TradeoffChartData& data) {
  QScatterSeries* others =
      Markers(QStringLiteral("Other points"), kOtherColour, Qt::white, kOtherMarker);
  QScatterSeries* misses =
      Markers(QStringLiteral("Best run misses targets"), kMissesColour, Qt::white, kOtherMarker);
  QScatterSeries* notConverged =
      Markers(QStringLiteral("Not converged"), kNotConvergedColour, Qt::white, kOtherMarker);
  QScatterSeries* front =
      Markers(QStringLiteral("Front points"), kFrontColour, kFrontColour, kFrontMarker);
  QList<QPointF> at[4];
  for (const TradeoffChartPoint& point : data.points) {
    const int series = point.flagKind == PointFlag::TargetsMissed  ? 1
                       : point.flagKind == PointFlag::NotConverged ? 2
                       : point.onFront                             ? 3
                                                                   : 0;
    at[series].append(QPointF(point.x, point.y));
  }
  QScatterSeries* const all[] = {others, misses, notConverged, front};
  for (int i = 0; i < 4; ++i) {
    all[i]->replace(at[i]);
    frame.add(all[i]);
    // The flags are named in the legend where there are any; the plain points are not.
    if (all[i] == others || all[i] == front || all[i]->count() == 0)
      HideFromLegend(*frame.chart, all[i]);
  }
}

// The rings under the points: the knee's, the medians' knee's and the chosen point's, returned.
QScatterSeries* AddRings(const Frame& frame, const TradeoffChartData& data) {
  if (data.knee && *data.knee < data.points.size()) {
    const TradeoffChartPoint& knee = data.points[*data.knee];
    QScatterSeries* ring = Ring(
        QStringLiteral("%1: %2 %3").arg(data.kneeName, data.keyword, knee.label), kKneeColour, 22);
    ring->append(knee.x, knee.y);
    frame.add(ring);
  }
  if (data.mediansKnee && *data.mediansKnee < data.points.size()) {
    const TradeoffChartPoint& knee = data.points[*data.mediansKnee];
    QScatterSeries* mark = Ring(
        QStringLiteral("Medians' knee: %1 %2").arg(data.keyword, knee.label), kMediansColour, 16);
    mark->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    mark->append(knee.x, knee.y);
    frame.add(mark);
  }
  QScatterSeries* chosen = Ring(QStringLiteral("Chosen"), kChosenColour, 16);
  frame.add(chosen);
  HideFromLegend(*frame.chart, chosen);
  return chosen;
}

// The labels, the knee's first, then the front's and then the others', each in the order swept.
PointLabels* AddLabels(const Frame& frame, const TradeoffChartData& data, QLineSeries* curve) {
  std::vector<QString> texts;
  std::vector<double> markers;
  std::vector<std::size_t> order;
  if (data.knee && *data.knee < data.points.size()) order.push_back(*data.knee);
  for (const bool front : {true, false}) {
    for (std::size_t i = 0; i < data.points.size(); ++i) {
      if (data.points[i].onFront == front && i != data.knee) order.push_back(i);
    }
  }
  for (const TradeoffChartPoint& point : data.points) {
    texts.push_back(data.keyword + QLatin1Char(' ') + point.label);
    markers.push_back(MarkerOf(point));
  }
  auto* labels =
      new PointLabels(frame.chart, std::move(texts), std::move(markers), std::move(order));
  std::vector<QPointF> values;
  values.reserve(data.points.size());
  for (const TradeoffChartPoint& point : data.points) values.emplace_back(point.x, point.y);
  QObject::connect(frame.chart, &QChart::plotAreaChanged, labels,
                   [chart = frame.chart, labels, curve, values](const QRectF& area) {
                     std::vector<QPointF> at;
                     at.reserve(values.size());
                     for (const QPointF& value : values)
                       at.push_back(chart->mapToPosition(value, curve));
                     labels->layOut(at, area);
                   });
  return labels;
}

}  // namespace

QPointF TradeoffChart::placeOf(const TradeoffChartData& data, std::size_t index) const {
  const TradeoffChartPoint& point = data.points[index];
  return chart->mapToPosition(QPointF(point.x, point.y), curve);
}

QString PointDescription(const TradeoffChartData& data, const TradeoffChartPoint& point) {
  QString text = QStringLiteral("%1 %2\n%3 %4\n%5 %6")
                     .arg(data.keyword, point.label, data.xTitle.toLower(), Number(point.x),
                          data.yTitle.toLower(), Number(point.y));
  if (!point.flag.isEmpty()) text += QLatin1Char('\n') + point.flag;
  return text;
}

TradeoffChart MakeTradeoffChart(const TradeoffChartData& data) {
  const Frame frame = MakeFrame(data);
  TradeoffChart made;
  made.chart = frame.chart;
  made.curve = AddLines(frame, data);
  made.chosen = AddRings(frame, data);
  AddPoints(frame, data);
  made.labels = AddLabels(frame, data, made.curve);
  return made;
}

void ShowChosenPoint(const TradeoffChart& chart, const TradeoffChartData& data,
                     std::optional<std::size_t> index) {
  chart.chosen->clear();
  if (index && *index < data.points.size())
    chart.chosen->append(data.points[*index].x, data.points[*index].y);
}

}  // namespace velmor
