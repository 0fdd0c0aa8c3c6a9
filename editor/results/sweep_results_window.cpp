/*
 * Shows the sweeps of a parameter file in a list, with a chart and a table of the chosen sweep's
 * results. Choosing a sweep makes readChosenSweep() ask reader_ for it; the answer comes back
 * through the finished signal to showView(), which stores it in view_, rebuilds the table and
 * chart, and times another read while runs lack results. The table's selection is the one record
 * of the chosen point: a click on the chart selects a row, and the buttons and the chart's mark
 * follow from that. shownSweep_ names the sweep on show, and answers for others are dropped.
 */
#include "editor/results/sweep_results_window.h"

#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineF>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScatterSeries>
#include <QSplitter>
#include <QTableWidget>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>

#include "editor/results/chart_image.h"
#include "sweep/sweeps_of_file.h"
#include "ui/core_file_name.h"
#include "ui/window_fonts.h"

namespace velmor {
namespace {

// The list shows just a directory's name, so the full path is kept on the item under this role.
constexpr int kPathRole = Qt::UserRole;

QString ProgressText(const SweepResultsView& view) {
  return QStringLiteral("%1 of %2 runs have results").arg(view.runsWithResults).arg(view.runs);
}

}  // namespace

SweepResultsWindow::SweepResultsWindow(Interaction& interaction, const EventBoundary& boundary,
                                       SweepResultsReader::ReadFunction read, QWidget* parent)
    : QWidget(parent, Qt::Window),
      interaction_(interaction),
      boundary_(boundary),
      reader_(std::move(read)) {
  setObjectName(QStringLiteral("SweepResults"));
  setWindowTitle(QStringLiteral("Sweep Results"));
  setFont(WindowFont());
  // This window then does not count when Qt decides whether the last window has been closed.
  setAttribute(Qt::WA_QuitOnClose, false);
  resize(1100, 560);

  SweepList = new QListWidget(this);
  SweepList->setObjectName(QStringLiteral("SweepList"));
  SweepList->setToolTip(QStringLiteral("The sweeps of the file being edited"));

  ResultsChart = new QChartView(this);
  ResultsChart->setObjectName(QStringLiteral("ResultsChart"));
  ResultsChart->setRenderHint(QPainter::Antialiasing);
  ResultsChart->setMinimumSize(420, 320);
  // Without tracking, move events come only while a button is held, and hovering would show
  // nothing. The viewport is the widget that receives the mouse, so both the tracking and the
  // filter go there.
  ResultsChart->viewport()->setMouseTracking(true);
  ResultsChart->viewport()->installEventFilter(this);

  ResultsTable = new QTableWidget(this);
  ResultsTable->setObjectName(QStringLiteral("ResultsTable"));
  ResultsTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ResultsTable->setSelectionBehavior(QAbstractItemView::SelectRows);
  ResultsTable->setSelectionMode(QAbstractItemView::SingleSelection);
  ResultsTable->verticalHeader()->setVisible(false);

  ResultsProgress = new QLabel(this);
  ResultsProgress->setObjectName(QStringLiteral("ResultsProgress"));
  // The label also shows failure texts, which Qt might otherwise take for rich text.
  ResultsProgress->setTextFormat(Qt::PlainText);
  ResultsProgress->setTextInteractionFlags(Qt::TextSelectableByMouse);

  ButtonUseValue = new QPushButton(QStringLiteral("Use This Value"), this);
  ButtonUseValue->setObjectName(QStringLiteral("ButtonUseValue"));
  ButtonUseValue->setToolTip(QStringLiteral("Puts the chosen point's BLM into Boundary Modifier"));
  ButtonSaveImage = new QPushButton(QStringLiteral("Save Image\u2026"), this);
  ButtonSaveImage->setObjectName(QStringLiteral("ButtonSaveImage"));
  ButtonSaveImage->setToolTip(QStringLiteral("Saves the chart as PNG or SVG"));

  auto* split = new QSplitter(Qt::Horizontal, this);
  split->addWidget(SweepList);
  split->addWidget(ResultsChart);
  split->addWidget(ResultsTable);
  split->setStretchFactor(0, 0);
  split->setStretchFactor(1, 3);
  split->setStretchFactor(2, 2);
  // The widths add up to the 1100 given to resize(), and the splitter adapts them to the room it
  // really gets.
  split->setSizes({150, 580, 370});
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(ResultsProgress, 1);
  bottom->addWidget(ButtonUseValue);
  bottom->addWidget(ButtonSaveImage);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(split, 1);
  layout->addLayout(bottom);

  imageDialog_.kind = FileDialogState::Kind::Save;
  imageDialog_.objectName = QStringLiteral("SaveImageDialog");
  imageDialog_.title = QStringLiteral("Save Image");
  imageDialog_.filter = QStringLiteral("PNG image (*.png)|*.png|SVG image (*.svg)|*.svg");
  imageDialog_.defaultSuffix = QStringLiteral("*.png");

  // Fires once for each start, so the next read is timed from the moment showView() has dealt with
  // the last one, and slow reads do not pile up.
  poll_.setSingleShot(true);
  connect(&poll_, &QTimer::timeout, this, [this] {
    // A read at work will end in showView(), which sets the timer again if needed; asking now
    // would only queue a second one.
    if (!shownSweep_.isEmpty() && !reader_.isReading()) reader_.read(shownSweep_);
  });
  connect(&reader_, &SweepResultsReader::finished, this,
          [this](const QString& dir, const SweepResultsView& view) { showView(dir, view); });
  connect(SweepList, &QListWidget::currentItemChanged, this, [this] { readChosenSweep(); });
  // Comes from clicks in the table and from choosePoint(). showView() blocks it while it rebuilds
  // the table and does the same updates itself.
  connect(ResultsTable, &QTableWidget::itemSelectionChanged, this, [this] {
    updateButtons();
    if (chart_.chart) ShowChosenPoint(chart_, view_.chart, chosenPoint());
  });
  connect(ButtonUseValue, &QPushButton::clicked, this, [this] {
    if (const std::optional<double> blm = chosenValue()) emit valueChosen(*blm);
  });
  connect(ButtonSaveImage, &QPushButton::clicked, this,
          [this] { boundary_.run([this] { saveImage(); }); });
  // Nothing is chosen yet, so the empty name matches shownSweep_. This gives the window its first,
  // empty chart and sets the buttons.
  showView({}, {});
}

// reader_ goes with the window and joins its thread, so this waits for a read still at work.
SweepResultsWindow::~SweepResultsWindow() = default;

// Keeps the sweep chosen before, found again by its path; if it is gone, the first one is taken.
void SweepResultsWindow::showSweepsOf(const QString& parameterFile) {
  const QString before = chosenSweep();
  // Clearing and filling the list would otherwise signal a change of item and start reads along
  // the way. The one read wanted is asked for at the end.
  const QSignalBlocker quiet(SweepList);
  SweepList->clear();
  int chosen = 0;
  for (const std::filesystem::path& dir : sweep::SweepsOfFile(FileSystemPath(parameterFile))) {
    const QString path = FromFileSystemPath(dir);
    // Each is beside the file or the file's own directory: its name tells it.
    auto* item = new QListWidgetItem(QFileInfo(path).fileName(), SweepList);
    item->setData(kPathRole, path);
    item->setToolTip(QDir::toNativeSeparators(path));
    // The new item has already been added to the list by its constructor, so its row is the count
    // less one.
    if (path == before) chosen = SweepList->count() - 1;
  }
  if (SweepList->count() > 0) SweepList->setCurrentRow(chosen);
  readChosenSweep();
}

QString SweepResultsWindow::chosenSweep() const {
  const QListWidgetItem* item = SweepList->currentItem();
  return item ? item->data(kPathRole).toString() : QString();
}

// An empty list clears the window and stops the timer. A new sweep clears the old results at once,
// while the same sweep leaves them on show until the new read arrives.
void SweepResultsWindow::readChosenSweep() {
  const QString dir = chosenSweep();
  if (dir.isEmpty()) {
    shownSweep_.clear();
    poll_.stop();
    showView({}, {});
    ResultsProgress->setText(QStringLiteral("No sweeps of this file"));
    return;
  }
  if (dir != shownSweep_) {
    // Must be set before showView(), which ignores a view whose directory is not the one on show.
    shownSweep_ = dir;
    showView(dir, {});
    // Comes after showView(), which writes its own progress text.
    ResultsProgress->setText(QStringLiteral("Reading\u2026"));
  }
  reader_.read(dir);
}

std::optional<std::size_t> SweepResultsWindow::chosenPoint() const {
  const QList<QTableWidgetItem*> chosen = ResultsTable->selectedItems();
  if (chosen.isEmpty()) return std::nullopt;
  const auto row = static_cast<std::size_t>(chosen.front()->row());
  if (row >= view_.points.size()) return std::nullopt;
  const std::optional<std::size_t> point = view_.points[row];
  if (!point || *point >= view_.chart.points.size()) return std::nullopt;
  return point;
}

std::optional<double> SweepResultsWindow::chosenValue() const {
  const std::optional<std::size_t> point = chosenPoint();
  if (!point) return std::nullopt;
  return view_.chart.points[*point].blm;
}

void SweepResultsWindow::showView(const QString& dir, const SweepResultsView& view) {
  if (dir != shownSweep_) return;  // another sweep has been chosen since
  const bool sameTable = view.columns == view_.columns && view.rows == view_.rows &&
                         view.points == view_.points && view.failure == view_.failure;
  // Noted before the table is cleared, which drops the items and with them the selection.
  const QList<QTableWidgetItem*> selected = ResultsTable->selectedItems();
  const int row = selected.isEmpty() ? -1 : selected.front()->row();
  // Stored before the table and chart are rebuilt, because chosenPoint(), showChart() and
  // updateButtons() read view_ and not the argument.
  view_ = view;
  ResultsProgress->setText(!view.failure.isEmpty() ? view.failure
                           : dir.isEmpty()         ? QString()
                                                   : ProgressText(view));
  // A sweep still running is read again until every run has results; one that takes long to
  // read, after four times as long as the read took, so that reading keeps to a fifth of the
  // time.
  if (!dir.isEmpty() && view.failure.isEmpty() && view.runsWithResults < view.runs && isVisible())
    poll_.start(std::max(kPollMilliseconds, 4 * static_cast<int>(reader_.lastReadTime().count())));
  else
    poll_.stop();
  // A repeated read that brings the same table leaves the selection and the chart alone. In the
  // constructor's call the two views are equal as well, but there is no chart yet, so that call
  // goes on.
  if (sameTable && chart_.chart) return;

  const QSignalBlocker quiet(ResultsTable);
  ResultsTable->clear();
  ResultsTable->setColumnCount(static_cast<int>(view.columns.size()));
  ResultsTable->setHorizontalHeaderLabels(view.columns);
  ResultsTable->setRowCount(static_cast<int>(view.rows.size()));
  for (int r = 0; r < static_cast<int>(view.rows.size()); ++r) {
    const QStringList& cells = view.rows[r];
    // A failed setting tells why on every cell of its row.
    const QString problems =
        r < static_cast<int>(view.problems.size()) ? view.problems[r] : QString();
    for (int c = 0; c < cells.size(); ++c) {
      auto* item = new QTableWidgetItem(cells[c]);
      item->setToolTip(problems);
      ResultsTable->setItem(r, c, item);
    }
  }
  ResultsTable->resizeColumnsToContents();
  // Restores the row by number, if the new table still has it. It comes before showChart(), which
  // marks the point of the selected row.
  if (row >= 0 && row < ResultsTable->rowCount()) ResultsTable->selectRow(row);
  showChart();
  updateButtons();
}

void SweepResultsWindow::showChart() {
  // The view gives up its old chart when it gets a new one, so the old one is deleted here, and
  // only after the exchange. On the first call it is the empty chart the view was made with.
  QChart* old = ResultsChart->chart();
  chart_ = MakeTradeoffChart(view_.chart);
  ResultsChart->setChart(chart_.chart);
  delete old;
  ShowChosenPoint(chart_, view_.chart, chosenPoint());
}

// The lines through the points lie over them for Qt Charts' own clicks and hovers, so the
// window finds the point under the mouse itself.
std::optional<std::size_t> SweepResultsWindow::pointAt(QPoint place) const {
  constexpr double kReach = 8;  // pixels from a point's centre: its marker and a little more
  std::optional<std::size_t> nearest;
  double nearestDistance = kReach;
  for (std::size_t i = 0; i < chart_.points.size() && i < view_.chart.points.size(); ++i) {
    const TradeoffChartPoint& point = view_.chart.points[i];
    // Converts the point's values to the viewport's pixels, the same coordinates in which the
    // mouse events give their place.
    const QPointF drawn = ResultsChart->mapFromScene(
        chart_.chart->mapToPosition(QPointF(point.cost, point.boundary), chart_.points[i]));
    const double distance = QLineF(drawn, QPointF(place)).length();
    // The reach shrinks to the best distance so far: with points 6 and 3 pixels away the second
    // wins. At equal distance the later point is taken, and one exactly 8 pixels away still
    // counts.
    if (distance <= nearestDistance) {
      nearest = i;
      nearestDistance = distance;
    }
  }
  return nearest;
}

// Watches the mouse without consuming it: the event goes on to the base class, so the chart view
// still handles it. Hovering shows a point's values, and releasing the left button chooses the
// point.
bool SweepResultsWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ResultsChart->viewport() && chart_.chart) {
    if (event->type() == QEvent::MouseMove) {
      const auto* move = static_cast<QMouseEvent*>(event);
      if (const std::optional<std::size_t> point = pointAt(move->position().toPoint()))
        QToolTip::showText(move->globalPosition().toPoint(),
                           PointDescription(view_.chart.points[*point]), ResultsChart);
      else
        QToolTip::hideText();
    } else if (event->type() == QEvent::MouseButtonRelease) {
      const auto* release = static_cast<QMouseEvent*>(event);
      if (release->button() == Qt::LeftButton) {
        if (const std::optional<std::size_t> point = pointAt(release->position().toPoint()))
          choosePoint(*point);
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

// Selects the row rather than marking the point, so that the selection signal updates the buttons
// and the chart as a click in the table does. Rows without a point never match, and a point
// without a row changes nothing.
void SweepResultsWindow::choosePoint(std::size_t point) {
  for (std::size_t row = 0; row < view_.points.size(); ++row) {
    if (view_.points[row] == point) {
      ResultsTable->selectRow(static_cast<int>(row));
      return;
    }
  }
}

// The value needs a chosen point, the image just a chart with points. An empty or failed view
// therefore disables both.
void SweepResultsWindow::updateButtons() {
  ButtonUseValue->setEnabled(chosenValue().has_value());
  ButtonSaveImage->setEnabled(!view_.chart.points.empty());
}

void SweepResultsWindow::saveImage() {
  // Suggests the sweep's name and, below, the directory that holds the sweep. Either is filled in
  // only while empty, so what the dialog state already has is kept.
  if (imageDialog_.fileName.isEmpty())
    imageDialog_.fileName = QFileInfo(shownSweep_).fileName() + QStringLiteral(".png");
  if (imageDialog_.initialDir.isEmpty()) imageDialog_.initialDir = QFileInfo(shownSweep_).path();
  const std::optional<QString> chosen = interaction_.runFileDialog(imageDialog_);
  if (!chosen) return;
  QString path = *chosen;
  // A suffix in the name decides the format, even against the file type chosen in the dialog.
  std::optional<ChartImageFormat> format = ChartImageFormatOf(path);
  if (!format) {
    // A name without either suffix takes the one of the file type chosen.
    format = imageDialog_.filterIndex == 1 ? ChartImageFormat::Svg : ChartImageFormat::Png;
    path += *format == ChartImageFormat::Svg ? QStringLiteral(".svg") : QStringLiteral(".png");
  }
  WriteChartImage(view_.chart, *format, path);
}

// Reads afresh, because no timer runs while the window is hidden and the results on show may be
// old.
void SweepResultsWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!shownSweep_.isEmpty()) reader_.read(shownSweep_);
}

void SweepResultsWindow::hideEvent(QHideEvent* event) {
  // A read already at work still arrives and updates the view, but showView() does not set the
  // timer again for a window out of sight.
  poll_.stop();
  QWidget::hideEvent(event);
}

}  // namespace velmor
