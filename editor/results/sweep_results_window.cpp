/*
 * Lists the sweeps of a parameter file and shows the chosen one as a table, a chart and a map,
 * reading it again while the window is visible. A listing leads through showSweepList to
 * readChosenSweep, which asks the reader; the answer reaches showView, and that or an "unchanged"
 * answer starts the timer for the next read. shownSweep_ names the sweep asked for, and answers
 * for another are dropped. The table's selection holds the user's choice: clicks on the chart or
 * map select a row, and the buttons and the marked point follow from it.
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
#include <QTabWidget>
#include <QTableWidget>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "editor/map/map_panel.h"
#include "editor/results/chart_image.h"
#include "editor/results/point_labels.h"
#include "ui/window_fonts.h"

namespace velmor {
namespace {

// Holds the sweep's folder, since an item's text is only its last part and may end in "(damaged)".
constexpr int kPathRole = Qt::UserRole;

QString ProgressText(const SweepResultsView& view) {
  return QStringLiteral("%1 of %2 runs have results").arg(view.runsWithResults).arg(view.runs);
}

// Plain text, so that a file name or error message with angle brackets is shown as it stands and
// not taken for markup.
QLabel* MakeNote(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

// A row's ground by its mark: the status of its setting, or its flag.
QColor RowColour(const RowMark& mark) {
  if (mark.status == QLatin1String("failed")) return QColor(0xf6, 0xd5, 0xd5);
  if (mark.status == QLatin1String("cancelled")) return QColor(0xe4, 0xe4, 0xe4);
  if (mark.status == QLatin1String("partial")) return QColor(0xfb, 0xf0, 0xc8);
  if (mark.status == QLatin1String("missing")) return QColor(0xf1, 0xf1, 0xf1);
  if (!mark.status.isEmpty()) return QColor(0xf3, 0xe0, 0xf0);  // flagged
  // An invalid colour, which showTable takes as a sign to leave the cell's ground alone.
  return {};
}

// A column's name as the table's header shows it: a word a line, so that every column fits.
QString HeaderText(const QString& column) {
  // "a_b_c" becomes three lines. It works on a copy, because replace() changes the string it is
  // called on; the full name stays in the header's tooltip.
  return QString(column).replace(QLatin1Char('_'), QLatin1Char('\n'));
}

}  // namespace

// The order counts: the widgets must exist before layOut places them and connectEntries connects
// them. The last call, with an empty folder that matches the still empty shownSweep_, draws the
// empty table and chart and sets the buttons.
SweepResultsWindow::SweepResultsWindow(Interaction& interaction, const EventBoundary& boundary,
                                       SweepResultsReader::ReadFunction read, UseValue useValue,
                                       QWidget* parent)
    : QWidget(parent, Qt::Window),
      interaction_(interaction),
      boundary_(boundary),
      useValue_(std::move(useValue)),
      reader_(std::move(read)) {
  setObjectName(QStringLiteral("SweepResults"));
  setWindowTitle(QStringLiteral("Sweep Results"));
  setFont(WindowFont());
  // An open results window does not keep the application running once its other windows are
  // closed.
  setAttribute(Qt::WA_QuitOnClose, false);
  makeListAndTable();
  makeChartTab();
  makeFooter();
  layOut();
  connectEntries();
  showView({}, {});
}

SweepResultsWindow::~SweepResultsWindow() = default;

void SweepResultsWindow::makeListAndTable() {
  SweepList = new QListWidget(this);
  SweepList->setObjectName(QStringLiteral("SweepList"));
  SweepList->setToolTip(QStringLiteral("The sweeps of the file being edited"));

  ResultsTable = new QTableWidget(this);
  ResultsTable->setObjectName(QStringLiteral("ResultsTable"));
  ResultsTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ResultsTable->setSelectionBehavior(QAbstractItemView::SelectRows);
  ResultsTable->setSelectionMode(QAbstractItemView::SingleSelection);
  ResultsTable->verticalHeader()->setVisible(false);
  ResultsTable->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  // Columns fitted to their first rows and the last: a sweep of thousands stays quick to show.
  ResultsTable->horizontalHeader()->setResizeContentsPrecision(500);
}

void SweepResultsWindow::makeChartTab() {
  ResultsTabs = new QTabWidget(this);
  ResultsTabs->setObjectName(QStringLiteral("ResultsTabs"));
  TradeoffPage = new QWidget(ResultsTabs);
  TradeoffPage->setObjectName(QStringLiteral("TradeoffPage"));

  ResultsChart = new QChartView(TradeoffPage);
  ResultsChart->setObjectName(QStringLiteral("ResultsChart"));
  ResultsChart->setRenderHint(QPainter::Antialiasing);
  ResultsChart->setMinimumSize(420, 300);
  // Without tracking, moves arrive only while a button is held, and hovering would show no
  // tooltip. The filter sits on the viewport because that is the widget a graphics view gets its
  // mouse events on.
  ResultsChart->viewport()->setMouseTracking(true);
  ResultsChart->viewport()->installEventFilter(this);
  ResultsAdvice = MakeNote(TradeoffPage, "ResultsAdvice");
  ResultsAdvice->setWordWrap(true);

  auto* page = new QVBoxLayout(TradeoffPage);
  page->setContentsMargins(0, 0, 0, 0);
  page->addWidget(ResultsChart, 1);
  page->addWidget(ResultsAdvice);
  ResultsTabs->addTab(TradeoffPage, QStringLiteral("Trade-off"));
  MapPage = new MapPanel(interaction_, boundary_, ResultsTabs);
  MapPage->setObjectName(QStringLiteral("MapPage"));
  ResultsTabs->addTab(MapPage, QStringLiteral("Map"));
}

void SweepResultsWindow::makeFooter() {
  ResultsProgress = MakeNote(this, "ResultsProgress");
  ResultsNote = MakeNote(this, "ResultsNote");
  ButtonUseValue = new QPushButton(QStringLiteral("Use This Value"), this);
  ButtonUseValue->setObjectName(QStringLiteral("ButtonUseValue"));
  ButtonUseValue->setToolTip(QStringLiteral("Puts the chosen point's value into its field"));
  ButtonSaveImage = new QPushButton(QStringLiteral("Save Image\u2026"), this);
  ButtonSaveImage->setObjectName(QStringLiteral("ButtonSaveImage"));
  ButtonSaveImage->setToolTip(QStringLiteral("Saves the chart as PNG or SVG"));

  // The dialog's state is a member, set up once and handed to each save.
  imageDialog_.kind = FileDialogState::Kind::Save;
  imageDialog_.objectName = QStringLiteral("SaveImageDialog");
  imageDialog_.title = QStringLiteral("Save Image");
  // The order matters: saveImage takes filterIndex 1 as SVG and anything else as PNG.
  imageDialog_.filter = QStringLiteral("PNG image|*.png|SVG image|*.svg");
  imageDialog_.defaultSuffix = QStringLiteral("*.png");
}

// The list beside the tabs, the table under both at the window's full width, and a line of
// notes and buttons at the foot.
void SweepResultsWindow::layOut() {
  resize(1120, 760);
  auto* top = new QSplitter(Qt::Horizontal);
  top->addWidget(SweepList);
  top->addWidget(ResultsTabs);
  // Extra width goes to the tabs and the list keeps its own; below, extra height is shared 3 to 2
  // between the upper part and the table.
  top->setStretchFactor(0, 0);
  top->setStretchFactor(1, 1);
  top->setSizes({170, 950});
  auto* split = new QSplitter(Qt::Vertical, this);
  split->addWidget(top);
  split->addWidget(ResultsTable);
  split->setStretchFactor(0, 3);
  split->setStretchFactor(1, 2);
  split->setSizes({460, 240});
  footer_ = new QHBoxLayout;
  footer_->addWidget(ResultsProgress);
  footer_->addWidget(ResultsNote, 1);
  footer_->addWidget(ButtonUseValue);
  footer_->addWidget(ButtonSaveImage);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(split, 1);
  layout->addLayout(footer_);
}

// Place 1 is between the splitter and the footer, so layOut must have run. A second panel would
// land above the first.
void SweepResultsWindow::addRunPanel(QWidget* panel) {
  qobject_cast<QVBoxLayout*>(layout())->insertWidget(1, panel);
}

// Reads without waiting for the timer. A poll already waiting does no harm: the reader keeps only
// the newest request, and the answer restarts the timer.
void SweepResultsWindow::readAgain() {
  if (!shownSweep_.isEmpty()) reader_.read(shownSweep_);
}

// The result holds `this`, so it must not outlive the window; the connections below pass the
// window as context, which makes Qt drop them with it.
std::function<void()> SweepResultsWindow::entry(std::function<void()> handler) {
  return [this, handler = std::move(handler)] { boundary_.run(handler); };
}

void SweepResultsWindow::connectEntries() {
  // Single shot, so the next read is timed only from an answer and slow reads do not pile up.
  poll_.setSingleShot(true);
  connect(&poll_, &QTimer::timeout, this, [this] {
    if (!shownSweep_.isEmpty()) reader_.read(shownSweep_);
  });
  connect(&reader_, &SweepResultsReader::listed, this,
          [this](const QString& file, const std::vector<ListedSweep>& sweeps) {
            boundary_.run([&] { showSweepList(file, sweeps); });
          });
  connect(&reader_, &SweepResultsReader::finished, this,
          [this](const QString& dir, const SweepResultsView& view) {
            boundary_.run([&] { showView(dir, view); });
          });
  // There is nothing to draw, but the timer must be started again here or the polling would end.
  connect(&reader_, &SweepResultsReader::unchanged, this, [this](const QString& dir) {
    if (dir == shownSweep_) pollLater();
  });
  connect(SweepList, &QListWidget::currentItemChanged, this, entry([this] { readChosenSweep(); }));
  connect(ResultsTable, &QTableWidget::itemSelectionChanged, this, entry([this] {
            updateButtons();
            if (chart_.chart) ShowChosenPoint(chart_, view_.chart, chosenPoint());
            const QList<QTableWidgetItem*> chosen = ResultsTable->selectedItems();
            // A row's number is its setting's index, as ViewOfResults makes one row a setting in
            // order. No selection clears the map's choice too.
            MapPage->chooseSetting(chosen.isEmpty()
                                       ? std::nullopt
                                       : std::optional<std::size_t>(chosen.front()->row()));
          }));
  // Selecting the row sets off the handler above, which moves the chart's marker and updates the
  // buttons.
  connect(MapPage, &MapPanel::settingChosen, this,
          [this](std::size_t setting) { ResultsTable->selectRow(static_cast<int>(setting)); });
  connect(ButtonUseValue, &QPushButton::clicked, this, entry([this] { useValue(); }));
  connect(ButtonSaveImage, &QPushButton::clicked, this, entry([this] { saveImage(); }));
}

void SweepResultsWindow::showSweepsOf(const QString& parameterFile) {
  // Kept so that showSweepList can tell the answer to this request from one for an earlier file.
  parameterFile_ = parameterFile;
  reader_.list(parameterFile);
}

void SweepResultsWindow::showSweepList(const QString& parameterFile,
                                       const std::vector<ListedSweep>& sweeps) {
  if (parameterFile != parameterFile_) return;  // another file since
  // Taken before the list is cleared. A wanted sweep wins once and is then forgotten, so later
  // listings keep the user's choice. If the folder is not in the new list, the first row is
  // chosen.
  const QString before = wantedSweep_.isEmpty() ? chosenSweep() : std::exchange(wantedSweep_, {});
  // Clearing and filling would otherwise report changes of the current item and start reads on the
  // way; readChosenSweep is called once at the end instead.
  const QSignalBlocker quiet(SweepList);
  SweepList->clear();
  int chosen = 0;
  for (const ListedSweep& sweep : sweeps) {
    // Each is beside the file or the file's own directory: its name tells it.
    QString name = QFileInfo(sweep.dir).fileName();
    if (!sweep.damage.isEmpty()) name += QStringLiteral(" (damaged)");
    auto* item = new QListWidgetItem(name, SweepList);
    item->setData(kPathRole, sweep.dir);
    item->setToolTip(sweep.damage.isEmpty()
                         ? QDir::toNativeSeparators(sweep.dir)
                         : QDir::toNativeSeparators(sweep.dir) + QLatin1Char('\n') + sweep.damage);
    // The item was added by its constructor, so it is the last row.
    if (sweep.dir == before) chosen = SweepList->count() - 1;
  }
  if (SweepList->count() > 0) SweepList->setCurrentRow(chosen);
  readChosenSweep();
}

QString SweepResultsWindow::chosenSweep() const {
  const QListWidgetItem* item = SweepList->currentItem();
  return item ? item->data(kPathRole).toString() : QString();
}

// No choice empties the window, a new choice clears the old sweep's data before asking for its
// own, and the same choice keeps what is shown and only reads again.
void SweepResultsWindow::readChosenSweep() {
  const QString dir = chosenSweep();
  if (dir.isEmpty()) {
    const bool changed = !shownSweep_.isEmpty();
    // Cleared before showView, which ignores a folder other than shownSweep_. The text is set
    // after it, because showView writes the progress line itself.
    shownSweep_.clear();
    poll_.stop();
    showView({}, {});
    ResultsProgress->setText(QStringLiteral("No sweeps of this file"));
    if (changed) emit shownSweepChanged();
    return;
  }
  if (dir != shownSweep_) {
    shownSweep_ = dir;
    // Without this, the new folder's id would differ from the last sweep's and be reported as a
    // replacement.
    readId_.clear();
    failedReads_ = 0;
    ResultsNote->clear();
    showView(dir, {});
    ResultsProgress->setText(QStringLiteral("Reading\u2026"));
    emit shownSweepChanged();
  }
  reader_.read(dir);
}

// While the window is open the sweep is read again: after four times as long as a read took,
// so that reading keeps to a fifth of the time, and less often after each read that failed.
void SweepResultsWindow::pollLater() {
  // A hidden window lets the polling end; showEvent starts it again with a read.
  if (shownSweep_.isEmpty() || !isVisible()) return;
  const int wait =
      std::max(kPollMilliseconds, 4 * static_cast<int>(reader_.lastReadTime().count()));
  // Each failure in a row doubles the wait, up to 32 times after five. A read of 3000 ms gives a
  // wait of 12000 ms, if that is above kPollMilliseconds, and two failures make it 12000 << 2 =
  // 48000, unless kLongestPollMilliseconds is less.
  poll_.start(std::min(kLongestPollMilliseconds, wait << std::min(failedReads_, 5)));
}

void SweepResultsWindow::showView(const QString& dir, const SweepResultsView& view) {
  if (dir != shownSweep_) return;  // another sweep has been chosen since
  // Counts failures in a row: any view without a failure, the empty one included, sets it back to
  // 0.
  failedReads_ = view.failure.isEmpty() ? 0 : failedReads_ + 1;
  // Another id in the same folder is another sweep, though a read that failed came between.
  const bool replaced =
      !dir.isEmpty() && !readId_.isEmpty() && !view.sweepId.isEmpty() && view.sweepId != readId_;
  if (replaced)
    ResultsNote->setText(QStringLiteral("%1 was replaced: sweep %2 is now sweep %3")
                             .arg(QFileInfo(dir).fileName(), readId_, view.sweepId));
  // Set after the note above, which still needs the old id. A failed read brings no id and leaves
  // the last one, so a replacement is noticed across failures.
  if (!view.sweepId.isEmpty()) readId_ = view.sweepId;
  // Compared before view_ takes the new view; afterwards the two would be equal at once.
  const bool sameTable = view.sameTable(view_);
  view_ = view;
  ResultsProgress->setText(!view.failure.isEmpty() ? view.failure
                           : dir.isEmpty()         ? QString()
                                                   : ProgressText(view));
  pollLater();
  MapPage->showSweep(dir, view.runsWithResults);
  // An equal table is not rebuilt, which leaves the selection and scrolling alone. The test of the
  // chart lets the first call through, when two empty views are equal but nothing has been drawn.
  if (sameTable && chart_.chart) return;
  // The table goes first: the chart's marker and the buttons both depend on its selected row.
  // After a replacement the old row number would point into another sweep, so it is not kept.
  showTable(view, !replaced);
  showChart();
  updateButtons();
}

void SweepResultsWindow::showTable(const SweepResultsView& view, bool keepRow) {
  const QList<QTableWidgetItem*> selected = ResultsTable->selectedItems();
  const int row = selected.isEmpty() ? -1 : selected.front()->row();
  // Keeps the selection handler from running while the table is half built and the chart is still
  // the old one; showView brings chart and buttons up to date afterwards.
  const QSignalBlocker quiet(ResultsTable);
  ResultsTable->clear();
  ResultsTable->setColumnCount(static_cast<int>(view.columns.size()));
  for (int c = 0; c < view.columns.size(); ++c) {
    auto* header = new QTableWidgetItem(HeaderText(view.columns[c]));
    header->setToolTip(view.columns[c]);
    ResultsTable->setHorizontalHeaderItem(c, header);
  }
  ResultsTable->setRowCount(static_cast<int>(view.rows.size()));
  for (int r = 0; r < static_cast<int>(view.rows.size()); ++r) {
    const QStringList& cells = view.rows[r];
    // A row not in order says why on every cell.
    const RowMark mark = r < static_cast<int>(view.marks.size()) ? view.marks[r] : RowMark();
    const QColor ground = RowColour(mark);
    for (int c = 0; c < cells.size(); ++c) {
      auto* item = new QTableWidgetItem(cells[c]);
      item->setToolTip(mark.reason);
      if (ground.isValid()) item->setBackground(ground);
      ResultsTable->setItem(r, c, item);
    }
  }
  ResultsTable->resizeColumnsToContents();
  // The row chosen stays chosen while the sweep is the same one.
  if (keepRow && row >= 0 && row < ResultsTable->rowCount()) ResultsTable->selectRow(row);
}

// The old chart is deleted last: setChart hands it back to the caller, and until then the view
// still shows it.
void SweepResultsWindow::showChart() {
  QChart* old = ResultsChart->chart();
  chart_ = MakeTradeoffChart(view_.chart);
  ResultsChart->setChart(chart_.chart);
  delete old;
  // Only the first line of advice is shown, with all of it in the tooltip; without advice the
  // chart's own note stands in.
  ResultsAdvice->setText(view_.advice.isEmpty() ? view_.chart.note : view_.advice.front());
  ResultsAdvice->setToolTip(view_.advice.join(QLatin1Char('\n')));
  ShowChosenPoint(chart_, view_.chart, chosenPoint());
}

// Goes from the selected row through view_.points to a chart point. With points {1, none, 0}, row
// 2 gives point 0 and row 1 gives nothing, as its setting is not on the chart.
std::optional<std::size_t> SweepResultsWindow::chosenPoint() const {
  const QList<QTableWidgetItem*> chosen = ResultsTable->selectedItems();
  if (chosen.isEmpty()) return std::nullopt;
  const auto row = static_cast<std::size_t>(chosen.front()->row());
  if (row >= view_.points.size()) return std::nullopt;
  const std::optional<std::size_t> point = view_.points[row];
  if (!point || *point >= view_.chart.points.size()) return std::nullopt;
  return point;
}

bool SweepResultsWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ResultsChart->viewport() && chart_.chart &&
      (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonRelease)) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    boundary_.run([&] { mouseOnChart(*mouse); });
  }
  // The event is passed on, so the chart view still handles it as usual.
  return QWidget::eventFilter(watched, event);
}

// The lines through the points lie over them for Qt Charts' own clicks and hovers, so the
// window finds the point under the mouse itself: the nearest within reach of its marker.
void SweepResultsWindow::mouseOnChart(const QMouseEvent& event) {
  constexpr double kReach = 8;
  std::optional<std::size_t> nearest;
  double nearestDistance = kReach;
  for (std::size_t i = 0; i < view_.chart.points.size(); ++i) {
    // From the scene to the viewport's pixels, the coordinates the mouse position is in.
    const QPointF drawn = ResultsChart->mapFromScene(chart_.placeOf(view_.chart, i));
    const double distance = QLineF(drawn, event.position()).length();
    // The reach shrinks to the best distance so far: 6, 3 and 5 pixels pick the second point. A
    // point exactly 8 away still counts, and of two equally near the later one wins.
    if (distance <= nearestDistance) {
      nearest = i;
      nearestDistance = distance;
    }
  }
  if (event.type() == QEvent::MouseMove) {
    if (nearest)
      QToolTip::showText(event.globalPosition().toPoint(),
                         PointDescription(view_.chart, view_.chart.points[*nearest]), ResultsChart);
    else
      QToolTip::hideText();
  } else if (event.button() == Qt::LeftButton && nearest) {
    choosePoint(*nearest);
  }
}

// Looks view_.points up backwards and leaves the rest to the selection handler. A point without a
// row changes nothing.
void SweepResultsWindow::choosePoint(std::size_t point) {
  for (std::size_t row = 0; row < view_.points.size(); ++row) {
    if (view_.points[row] == point) {
      ResultsTable->selectRow(static_cast<int>(row));
      return;
    }
  }
}

// Depends on both view_ and the selected row, so it must run after a change of either.
void SweepResultsWindow::updateButtons() {
  // A sweep that no longer reads offers nothing to use.
  ButtonUseValue->setEnabled(view_.failure.isEmpty() && chosenPoint().has_value());
  ButtonSaveImage->setEnabled(!view_.chart.points.empty());
}

void SweepResultsWindow::useValue() {
  const std::optional<std::size_t> point = chosenPoint();
  // Checks again what the button's state already says, and also the bound of values, which is a
  // list apart from the chart's points.
  if (!point || *point >= view_.values.size() || !view_.failure.isEmpty()) return;
  const ChartValue& value = view_.values[*point];
  // The callback returns the name of the field it filled; an empty name means no field took the
  // value, and the note then points to the species file.
  const QString field = useValue_(value);
  const QString from = view_.sweepId.isEmpty() ? QFileInfo(shownSweep_).fileName()
                                               : QStringLiteral("sweep ") + view_.sweepId;
  if (field.isEmpty())
    ResultsNote->setText(QStringLiteral("%1 %2 from %3: use the species file %4; no field changes")
                             .arg(value.keyword, value.text, from, value.speciesFile));
  else
    ResultsNote->setText(QStringLiteral("%1 %2 from %3 is in the %4 field: Save to keep it")
                             .arg(value.keyword, value.text, from, field));
}

void SweepResultsWindow::saveImage() {
  // Only empty entries get a start value. For a sweep in /a/b/s1 the dialog is offered s1.png in
  // /a/b, beside the sweep's folder and not inside it.
  if (imageDialog_.fileName.isEmpty())
    imageDialog_.fileName = QFileInfo(shownSweep_).fileName() + QStringLiteral(".png");
  if (imageDialog_.initialDir.isEmpty()) imageDialog_.initialDir = QFileInfo(shownSweep_).path();
  const std::optional<QString> chosen = interaction_.runFileDialog(imageDialog_);
  if (!chosen) return;
  QString path = *chosen;
  std::optional<ChartImageFormat> format = ChartImageFormatOf(path);
  if (!format) {
    // A name without either suffix takes the one of the file type chosen.
    format = imageDialog_.filterIndex == 1 ? ChartImageFormat::Svg : ChartImageFormat::Png;
    // Added to the whole name: plot.v2 becomes plot.v2.svg when filterIndex is 1.
    path += *format == ChartImageFormat::Svg ? QStringLiteral(".svg") : QStringLiteral(".png");
  }
  WriteChartImage(view_.chart, *format, path);
}

// Catches up on changes made while the window was hidden; the answer then sets the polling going.
void SweepResultsWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!shownSweep_.isEmpty()) reader_.read(shownSweep_);
}

void SweepResultsWindow::hideEvent(QHideEvent* event) {
  // A read still at work delivers its answer later, but pollLater does not start the timer while
  // the window is hidden.
  poll_.stop();
  QWidget::hideEvent(event);
}

}  // namespace velmor
