// The Sweep Results window's Map tab, worked as a person works it: the tab chosen, a setting's
// row clicked, the mode switched, the mouse over a unit, the wheel, a drag, Zoom to Fit, All
// Settings and a click on a setting's map, the layer chosen with Planning Unit Layer….

#include <gtest/gtest.h>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "editor/map/map_colours.h"
#include "editor/map/map_panel.h"
#include "editor/results/sweep_results_view.h"
#include "editor/results/sweep_results_window.h"
#include "sweep/output_files.h"
#include "sweep/solution_file.h"
#include "sweep/sweep_lock.h"
#include "sweep/sweep_manifest.h"
#include "sweep/sweep_results.h"
#include "tests/map/map_sweep.h"
#include "tests/support/scratch_files.h"
#include "tests/support/scripted_interaction.h"
#include "ui/core_file_name.h"
#include "ui/event_boundary.h"

namespace velmor::test {
namespace {

using map::test::CentreOf;
using map::test::MapSweep;

// In milliseconds, as QTest::qWaitFor takes it. The wait ends as soon as its condition holds, so
// the long limit costs time only when a test is about to fail.
constexpr int kPatience = 30000;

// Looks a class up by its name within one mode's list, so the tests name a class and never repeat
// a colour value. An unknown name records a failure and returns an invalid QColor, and the test
// goes on.
QColor ClassColour(MapModeKind mode, const char* name) {
  for (const MapClass& entry : MapClasses(mode)) {
    if (entry.name == QString::fromUtf8(name)) return entry.colour;
  }
  ADD_FAILURE() << name;
  return {};
}

// Brings each test to the same start: jobs run, two settings in the table, the Map tab open and
// its first map drawn. A fatal failure in SetUp keeps the test body from running, so the bodies
// may rely on that state.
class SolutionMapWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // The jobs must have run before the window is shown the sweep: the map's colours and bestOf
    // both come from their output.
    sweep_.RunJobs();
    window_.resize(1100, 800);
    window_.show();
    window_.showSweepsOf(FromCoreFileName(sweep_.run() / "input.dat"));
    // The rows are waited for with the event loop turning, as they need not be there when
    // showSweepsOf returns.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window_.ResultsTable->rowCount() == 2; }, kPatience));
    QTabBar* tabs = window_.ResultsTabs->tabBar();
    ASSERT_EQ(tabs->tabText(1), "Map");
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    ASSERT_TRUE(waitForMap());
    ASSERT_TRUE(panel().MapNote->text().contains("joined by its field puid"))
        << panel().MapNote->text().toStdString();
  }

  MapPanel& panel() { return *window_.MapPage; }
  SolutionMap& solutionMap() { return *panel().Map; }

  // The map is settled only when all four hold: data is present, no reading or drawing is under
  // way, and there is an image. Leaving out the last two could let colourAt read a picture of the
  // earlier state. It returns at once if the map is already settled.
  bool waitForMap() {
    return QTest::qWaitFor(
        [&] {
          return solutionMap().data() && !panel().isReading() && !solutionMap().drawing() &&
                 !solutionMap().image().isNull();
        },
        kPatience);
  }

  // visualItemRect is in the viewport's coordinates, so the click goes to the viewport and not to
  // the table, whose headers would shift it. The assertion leaves only this method when it fails;
  // the calling test continues.
  void clickRow(int row) {
    QTableWidget* table = window_.ResultsTable;
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualItemRect(table->item(row, 0)).center());
    ASSERT_TRUE(waitForMap());
  }

  // The unit's centre goes through the map's present view to widget pixels. The result is out of
  // date after a zoom or a drag, so it has to be asked for again.
  QPoint unitPlace(std::int64_t id) {
    const auto centre = CentreOf(sweep_.grid(), id);
    return solutionMap().widgetPoint(QPointF(centre.x, centre.y)).toPoint();
  }

  // The image is in device pixels and unitPlace in widget pixels. At a ratio of 2, the widget
  // point (100, 50) is the pixel (200, 100).
  QColor colourAt(std::int64_t id) {
    const QImage& image = solutionMap().image();
    return image.pixelColor(unitPlace(id) * image.devicePixelRatio());
  }

  // The stand-in's best run of the setting in `row`, as its own file has it.
  std::map<std::int64_t, bool> bestOf(int row) {
    // Table rows and settings are taken to be in the same order, so row 1 is settings[1]; at()
    // throws if the row has no setting. The setting must have a best run, whose number picks the
    // _r file to read.
    const auto results = sweep::ReadSweepResults(sweep_.sweep());
    const auto& setting = results.settings.at(static_cast<std::size_t>(row));
    const std::string path = sweep_.run() / ("output/" + setting.files.at(0).scenname +
                                             sweep::RunPart("_r", setting.best->row.run) + ".csv");
    std::map<std::int64_t, bool> best;
    for (const auto& unit : sweep::ParseSolution(ReadBytes(path))) best[unit.id] = unit.selected;
    return best;
  }

  // The order of these members matters: boundary_ is built from interaction_, and window_ from
  // both. Destruction runs the other way, so the window goes first.
  MapSweep sweep_;
  ScriptedInteraction interaction_;
  EventBoundary boundary_{interaction_};
  // The reader leaves the cache it is handed unused, and the chart callback returns an empty
  // string, as no test here looks at a chart.
  SweepResultsWindow window_{
      interaction_, boundary_,
      [](const QString& dir, sweep::RunReadCache&) { return ReadSweepView(dir); },
      [](const ChartValue&) { return QString(); }};
};

TEST_F(SolutionMapWindow, ShowsTheChosenSettingsBestSolutionAndFrequencyUnitByUnit) {
  // Row 1 comes first so that the click on row 0 has to change the setting, whichever row was
  // chosen when the window opened.
  for (const int row : {1, 0}) {
    SCOPED_TRACE(row);
    clickRow(row);
    ASSERT_EQ(solutionMap().setting(), static_cast<std::size_t>(row));
    const std::map<std::int64_t, bool> best = bestOf(row);
    // Units 1 and 2 are left out because their locked classes show in place of "selected" and "not
    // selected"; they are checked separately below.
    for (const std::int64_t id : {3, 8, 15, 21, 22, 29}) {
      EXPECT_EQ(colourAt(id),
                ClassColour(MapModeKind::BestSolution, best.at(id) ? "selected" : "not selected"))
          << id;
    }
    EXPECT_EQ(colourAt(1), ClassColour(MapModeKind::BestSolution, "locked in"));
    EXPECT_EQ(colourAt(2), ClassColour(MapModeKind::BestSolution, "locked out"));
  }

  // Selection Frequency, chosen from the list; unit 1 is in every run's reserve.
  QTest::mouseClick(panel().MapMode, Qt::LeftButton);
  // Down moves one entry on from the current mode, so this relies on Selection Frequency coming
  // right after Best Solution in the list. The assertion on mode() catches a change of that order.
  QTest::keyClick(panel().MapMode, Qt::Key_Down);
  QTest::keyClick(panel().MapMode, Qt::Key_Return);
  ASSERT_EQ(solutionMap().mode(), MapModeKind::SelectionFrequency);
  ASSERT_TRUE(waitForMap());
  EXPECT_EQ(colourAt(1), ClassColour(MapModeKind::SelectionFrequency, "locked in"));
  const QColor never = ClassColour(MapModeKind::SelectionFrequency, "never selected");
  int shaded = 0;
  // Which units the runs select is not fixed here, so it is enough that one unit differs from the
  // "never selected" colour. The ids end at 35, the last unit with a feature in the grid.
  for (std::int64_t id = 3; id <= 35; ++id) shaded += colourAt(id) != never ? 1 : 0;
  EXPECT_GT(shaded, 0);
}

TEST_F(SolutionMapWindow, HoverZoomPanAndZoomToFit) {
  clickRow(0);
  QTest::mouseMove(&solutionMap(), unitPlace(8));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !panel().MapHover->text().isEmpty(); }, kPatience));
  const QString hover = panel().MapHover->text();
  EXPECT_TRUE(hover.startsWith("Unit 8: cost 12, free, selected in ")) << hover.toStdString();
  EXPECT_TRUE(hover.contains(" of 3 runs")) << hover.toStdString();

  // Taken before the wheel turns, this is the reference for the zoom and for the last check, where
  // Zoom to Fit must undo both zoom and drag.
  const QRectF fit = solutionMap().view();
  const QPoint at = unitPlace(15);
  // An angle delta of 240 is two notches of an ordinary wheel, at 120 each. The view must then be
  // less than 70 percent as wide: from 1000 map units to under 700.
  QWheelEvent wheel(at, solutionMap().mapToGlobal(at), {}, {0, 240}, Qt::NoButton, {},
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(&solutionMap(), &wheel);
  EXPECT_LT(solutionMap().view().width(), fit.width() * 0.7);
  EXPECT_LE((unitPlace(15) - at).manhattanLength(), 2);  // the point under the mouse stays
  ASSERT_TRUE(waitForMap());
  const QRectF zoomed = solutionMap().view();
  QTest::mousePress(&solutionMap(), Qt::LeftButton, {}, at);
  QTest::mouseMove(&solutionMap(), at + QPoint(60, 0));
  QTest::mouseRelease(&solutionMap(), Qt::LeftButton, {}, at + QPoint(60, 0));
  // Dragging 60 pixels to the right pulls the map along, so the view's left edge moves to a
  // smaller x.
  EXPECT_LT(solutionMap().view().left(), zoomed.left());

  QTest::mouseClick(panel().ButtonZoomFit, Qt::LeftButton);
  EXPECT_EQ(solutionMap().view(), fit);
}

TEST_F(SolutionMapWindow, AllSettingsSideBySideAndAClickChoosesOne) {
  QTest::mouseClick(panel().ButtonAllSettings, Qt::LeftButton);
  ASSERT_TRUE(solutionMap().allSettings());
  ASSERT_TRUE(waitForMap());
  // Two settings side by side: a click on the right one chooses its row.
  const QPoint right(solutionMap().width() * 3 / 4, solutionMap().height() / 2);
  // Three quarters of the width is the middle of the right half: x = 600 in a map 800 wide. The
  // click must reach both the table's selection and the map's own setting, so both are checked.
  QTest::mouseClick(&solutionMap(), Qt::LeftButton, {}, right);
  const QList<QTableWidgetItem*> chosen = window_.ResultsTable->selectedItems();
  ASSERT_FALSE(chosen.isEmpty());
  EXPECT_EQ(chosen.front()->row(), 1);
  EXPECT_EQ(solutionMap().setting(), 1u);
}

TEST_F(SolutionMapWindow, PlanningUnitLayerRecordsTheChoiceButNotWhileTheSweepIsLocked) {
  const std::string other = sweep_.run() / "other.gpkg";
  map::test::GridLayer grid = sweep_.grid();
  // Another id field than the sweep's puid lets the note under the map tell which of the two
  // layers is in use.
  grid.idField = "pu_id";
  map::test::WriteGridLayer(other, grid);
  {
    // The lock is held to the end of this block, so the first choice meets a locked sweep and the
    // second a free one.
    const sweep::SweepLock lock(FileSystemPath(FromCoreFileName(sweep_.sweep())), sweep_.sweep());
    // The answer has to be queued before the click, since the click itself opens the dialog. Each
    // of the two clicks is given its own.
    interaction_.answerFileDialog(FromCoreFileName(other));
    QTest::mouseClick(panel().ButtonLayer, Qt::LeftButton);
    ASSERT_EQ(interaction_.texts(RecordedBox::Kind::Error).size(), 1u);
    EXPECT_TRUE(interaction_.texts(RecordedBox::Kind::Error)[0].contains("sweep"));
    // The refused choice must leave the recorded layer as it was.
    EXPECT_EQ(sweep::ReadSweepManifest(sweep_.sweep()).layer, "../input/units.gpkg");
  }
  interaction_.answerFileDialog(FromCoreFileName(other));
  QTest::mouseClick(panel().ButtonLayer, Qt::LeftButton);
  // The choice is recorded relative to the sweep's directory: other.gpkg lies one level above it.
  EXPECT_EQ(sweep::ReadSweepManifest(sweep_.sweep()).layer, "../other.gpkg");
  ASSERT_TRUE(QTest::qWaitFor([&] { return panel().MapNote->text().contains("pu_id"); }, kPatience))
      << panel().MapNote->text().toStdString();
}

}  // namespace
}  // namespace velmor::test
