// The Sweep Results window, worked as a person works it: F6 on the main window, a row or a
// point chosen with the mouse, Use This Value, Save Image; runs that finish while it is open.
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScatterSeries>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>
#include <filesystem>

#include "editor/results/point_labels.h"
#include "editor/results/sweep_results_window.h"
#include "editor/run_check_indicator.h"
#include "editor/run_check_runner.h"
#include "editor/run_check_window.h"
#include "params/decimal_separator.h"
#include "params/value_text.h"
#include "tests/support/blm_sweep.h"
#include "tests/support/cli_runner.h"
#include "tests/support/program_test.h"
#include "tests/support/scratch_files.h"
#include "ui/qt_interaction.h"

namespace velmor::test {
namespace {

// Long enough for a read on a busy machine; the window reads again every two seconds.
constexpr int kPatience = 30000;

// Each test writes its sweep into the scratch directory, starts the program on it, opens the
// window and waits for what it reads. The window fills some time after it opens, so a test waits
// for rows or progress before it looks at a cell or clicks.
class SweepResults : public ProgramRun {
 protected:
  // A finished sweep of four values whose best runs bend at BLM 10.
  void makeFinishedSweep() {
    sweep_ = MakeBlmSweep(dir().toStdString(), {"0", "1", "10", "100"});
    // Each value's run is the cheapest at its own BLM, so none looks unconverged: at BLM 10 it
    // scores 1500 + 2000 = 3500, against 7040 for BLM 1's run and 4300 for BLM 100's. Past BLM 10,
    // 1100 more cost saves only 30 of boundary.
    const double costs[] = {1000, 1040, 1500, 2600};
    const double boundaries[] = {900, 600, 200, 170};
    for (std::size_t i = 0; i < 4; ++i) WriteRunSummary(sweep_, i, costs[i], boundaries[i]);
  }

  // With F6, or with the Problem page's button.
  SweepResultsWindow& open(bool byButton = false) {
    if (byButton)
      click(main().problem().ButtonResults);
    else
      QTest::keyClick(&main(), Qt::Key_F6);
    // Found by its object name among the main window's children. It throws when there is none,
    // because a function that returns a reference cannot use gtest's ASSERT macros.
    auto* window = main().findChild<SweepResultsWindow*>(QStringLiteral("SweepResults"));
    if (!window) throw std::runtime_error("F6 opened no Sweep Results window");
    EXPECT_TRUE(window->isVisible());
    return *window;
  }

  // A failed ASSERT leaves only this helper, not the test that called it; callers wrap the call in
  // ASSERT_NO_FATAL_FAILURE so that the test stops too. The same holds for waitForProgress.
  static void waitForRows(SweepResultsWindow& window, int rows) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.ResultsTable->rowCount() == rows; }, kPatience))
        << window.ResultsTable->rowCount() << " rows";
  }

  static void waitForProgress(SweepResultsWindow& window, const QString& text) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.ResultsProgress->text() == text; }, kPatience))
        << window.ResultsProgress->text().toStdString();
  }

  // Looks the column up by its header, so a test does not depend on the column order. The row must
  // exist already, as item() gives null for a cell not filled. An unknown column fails the test
  // but lets it go on with an empty text.
  static QString cell(SweepResultsWindow& window, int row, const QString& column) {
    for (int c = 0; c < window.ResultsTable->columnCount(); ++c) {
      if (window.ResultsTable->horizontalHeaderItem(c)->text() == column)
        return window.ResultsTable->item(row, c)->text();
    }
    ADD_FAILURE() << "no column " << column.toStdString();
    return {};
  }

  static void clickRow(SweepResultsWindow& window, int row) {
    QTableWidget* table = window.ResultsTable;
    // visualItemRect is in the viewport's coordinates, so the click goes to the viewport and not
    // to the table itself.
    const QRect place = table->visualItemRect(table->item(row, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, place.center());
  }

  // Where the chart draws its point of BLM `label`, in its view's viewport.
  static QPoint pointPlace(SweepResultsWindow& window, const QString& label) {
    const TradeoffChartData& data = window.view().chart;
    for (std::size_t i = 0; i < data.points.size(); ++i) {
      // The index in the view's data is the chart's index too: placeOf gives the point's place in
      // the scene, and mapFromScene turns it into the viewport coordinates that mouse events take.
      // Labels keep the values' own text, such as "0.5", whatever the decimal separator.
      if (data.points[i].label == label)
        return window.ResultsChart->mapFromScene(window.chart().placeOf(data, i));
    }
    ADD_FAILURE() << "no point " << label.toStdString();
    return {};
  }

  static void clickPoint(SweepResultsWindow& window, const QString& label) {
    QTest::mouseClick(window.ResultsChart->viewport(), Qt::LeftButton, {},
                      pointPlace(window, label));
  }

  // The sweep under test, set by makeFinishedSweep or by the test itself. Its files and scennames
  // follow the order of the values given, so index 2 is the third value's run.
  BlmSweep sweep_;
};

TEST_F(SweepResults, F6ListsTheFilesSweepsAndShowsEachValuesBestRunInTableAndChart) {
  makeFinishedSweep();
  // A sweep of another file beside it is not this file's.
  write("other.dat", ExampleFile());
  // Made through the command line in the same directory, so that the list below can hold one sweep
  // only if it is filtered by the file loaded.
  const CliResult other = RunCli({"sweep", path("other.dat").toStdString(), "BLM=1,2"});
  ASSERT_EQ(other.status, 0) << other.err;
  start();
  SweepResultsWindow& window = open();
  EXPECT_EQ(window.windowTitle(), "Sweep Results");
  ASSERT_NO_FATAL_FAILURE(waitForRows(window, 4));
  ASSERT_EQ(window.SweepList->count(), 1);
  EXPECT_EQ(window.SweepList->item(0)->text(), "input-sweep");
  ASSERT_NO_FATAL_FAILURE(waitForRows(window, 4));
  EXPECT_EQ(window.ResultsProgress->text(), "4 of 4 runs have results");
  EXPECT_EQ(window.ResultsTable->horizontalHeaderItem(0)->text(), "BLM");
  const struct {
    const char* blm;
    const char* cost;
    const char* boundary;
  } rows[] = {
      {"0", "1000", "900"}, {"1", "1040", "600"}, {"10", "1500", "200"}, {"100", "2600", "170"}};
  for (int r = 0; r < 4; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(cell(window, r, "BLM"), rows[r].blm);
    EXPECT_EQ(cell(window, r, "runs"), "2");
    EXPECT_EQ(cell(window, r, "cost"), rows[r].cost) << "the best of the two runs";
    EXPECT_EQ(cell(window, r, "boundary"), rows[r].boundary);
    EXPECT_EQ(cell(window, r, "status"), "ok");
  }
  // One labelled point a value, and the knee named in the legend.
  const PointLabels& labels = *window.chart().labels;
  // places() holds an empty optional for a label that is not drawn, so this checks that all four
  // labels found room.
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_TRUE(labels.places()[i].has_value()) << i;
    EXPECT_EQ(labels.text(i), "BLM " + window.view().chart.points[i].label);
  }
  QStringList names;
  for (QAbstractSeries* series : window.ResultsChart->chart()->series()) names << series->name();
  EXPECT_TRUE(names.contains("Suggested knee: BLM 10")) << names.join(", ").toStdString();
  EXPECT_FALSE(window.ButtonUseValue->isEnabled()) << "no point chosen yet";

  // The knee's point shows its values on hover, though its ring lies around it.
  // The move a mouse makes (the offscreen platform moves no cursor for QTest::mouseMove).
  QWidget* viewport = window.ResultsChart->viewport();
  // A little off the point's centre, as a hand would be, yet still near enough to hit it.
  const QPoint place = pointPlace(window, "10") + QPoint(2, 1);
  QMouseEvent move(QEvent::MouseMove, place, viewport->mapToGlobal(place), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &move);
  ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, kPatience));
  // The tooltip gives the value and then the best run's figures, one to a line.
  EXPECT_EQ(QToolTip::text(), "BLM 10\ncost 1500\nboundary length 200");
}

TEST_F(SweepResults, UseThisValuePutsTheChosenBlmIntoEdit3AsTypingWould) {
  sweep_ = MakeBlmSweep(dir().toStdString(), {"0.05", "0.5", "25"});
  WriteRunSummary(sweep_, 0, 1000, 800);
  WriteRunSummary(sweep_, 1, 1200, 450);
  WriteRunSummary(sweep_, 2, 1900, 300);
  // The comma must reach the field but not the file: Edit3 shows "0,5", while the chart's label,
  // the note and the saved BLM line keep their own form.
  SetDecimalSeparator(',');
  start();
  SweepResultsWindow& window = open();
  ASSERT_NO_FATAL_FAILURE(waitForRows(window, 3));
  ASSERT_FALSE(main().ButtonSave->isEnabled());

  // A row of the table, then a point of the chart: the latest choice counts.
  clickRow(window, 2);
  ASSERT_TRUE(window.ButtonUseValue->isEnabled());
  // The row clicked before was 2, so a current row of 1 shows that a click on the chart moves the
  // table's choice as well.
  clickPoint(window, "0.5");
  EXPECT_EQ(window.ResultsTable->currentRow(), 1);
  // Kept to show that Use This Value reports in the window's own note and leaves the main window's
  // status bar alone.
  const QString statusBefore = main().StatusBar1->currentMessage();
  QTest::mouseClick(window.ButtonUseValue, Qt::LeftButton);
  EXPECT_EQ(main().problem().Edit3.text(), "0,5") << "the field's form, with the user's separator";
  ASSERT_FALSE(window.view().sweepId.isEmpty());
  EXPECT_EQ(window.ResultsNote->text(), "BLM 0.5 from sweep " + window.view().sweepId +
                                            " is in the Boundary Modifier field: Save to keep it");
  EXPECT_EQ(main().StatusBar1->currentMessage(), statusBefore) << "the file commands' own";
  EXPECT_TRUE(main().ButtonSave->isEnabled()) << "Edit3's change rule ran";

  // Saved, it is the file's BLM.
  QTest::mouseClick(main().ButtonSave, Qt::LeftButton);
  // Saving must raise no message box. The streamed front() is evaluated only when the check fails,
  // that is, when there is a text to show.
  EXPECT_TRUE(interaction_.texts().empty()) << interaction_.texts().front().toStdString();
  // The line breaks on both sides make this match a whole BLM line and not part of another one.
  EXPECT_NE(read(path("input.dat")).find("\r\nBLM " + RealToFileText(0.5) + "\r\n"),
            std::string::npos);
  // The separator belongs to the whole process, so it is put back for the tests that run after
  // this one.
  SetDecimalSeparator('.');
}

TEST_F(SweepResults, CountsTheRunsWithResultsAsTheyAppearWhileTheWindowIsOpen) {
  sweep_ = MakeBlmSweep(dir().toStdString(), {"1", "10", "100"});
  WriteRunSummary(sweep_, 0, 1000, 700);
  start();
  SweepResultsWindow& window = open();
  // The one summary is counted, yet the table has a row for each of the three values: a run
  // without a summary has the status "missing".
  ASSERT_NO_FATAL_FAILURE(waitForProgress(window, "1 of 3 runs have results"));
  ASSERT_NO_FATAL_FAILURE(waitForRows(window, 3));
  EXPECT_EQ(cell(window, 1, "status"), "missing");

  // Nothing tells the window of these two files; it must find them by its own repeated reading.
  WriteRunSummary(sweep_, 1, 1100, 300);
  WriteRunSummary(sweep_, 2, 1500, 250);
  ASSERT_NO_FATAL_FAILURE(waitForProgress(window, "3 of 3 runs have results"));
  EXPECT_EQ(cell(window, 2, "status"), "ok");
  EXPECT_EQ(cell(window, 2, "cost"), "1500");
}

TEST_F(SweepResults, TheResultsButtonOpensItAndTheListFollowsTheFileLoaded) {
  // This file has no sweep of its own. The one in "other" belongs to a file of the same name, so
  // the list must go by the file's place and not by its name alone.
  write("input.dat", ExampleFile());
  std::filesystem::create_directory(path("other").toStdString());
  sweep_ = MakeBlmSweep(path("other").toStdString(), {"1", "2"});
  start();
  SweepResultsWindow& window = open(true);
  ASSERT_NO_FATAL_FAILURE(waitForProgress(window, "No sweeps of this file"));
  EXPECT_EQ(window.SweepList->count(), 0);
  EXPECT_FALSE(window.ButtonSaveImage->isEnabled());

  // The answer is set before the click, because the dialog opens and closes while the click is
  // handled.
  interaction_.answerFileDialog(path("other/input.dat"));
  click(main().Button1);
  ASSERT_NO_FATAL_FAILURE(waitForProgress(window, "0 of 2 runs have results"));
  ASSERT_EQ(window.SweepList->count(), 1);

  // A run of the sweep belongs to it.
  interaction_.answerFileDialog(path("other/input-sweep/BLM-2.dat"));
  click(main().Button1);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        return window.SweepList->count() == 1 && window.SweepList->item(0)->text() == "input-sweep";
      },
      kPatience));
}

// Opened as `velmor input-sweep/BLM-1.dat` opens it, in the sweep's directory: the run check
// looks for the input files where the sweep runs, the base's directory.
TEST_F(SweepResults, ARunOfASweepIsCheckedWhereTheSweepRuns) {
  sweep_ = MakeBlmSweep(dir().toStdString(), {"1", "2"});
  // The input files go beside the base file only. A check that looked in input-sweep, the current
  // directory set below, would not find them and could not say "No problems".
  std::filesystem::copy(VELMOR_SOURCE_DIR "/examples/input", dir().toStdString() + "/input");
  ASSERT_TRUE(QDir::setCurrent(path("input-sweep")));
  start(path("input-sweep/BLM-1.dat"));
  QSignalSpy checked(&main().runCheckRunner(), &RunCheckRunner::finished);
  ASSERT_TRUE(QTest::qWaitFor([&] { return checked.count() > 0; }, kPatience));
  auto* indicator = main().findChild<RunCheckIndicator*>(QStringLiteral("RunCheckIndicator"));
  EXPECT_EQ(indicator->text(), "No problems");
  QTest::keyClick(&main(), Qt::Key_F5);
  auto* check = main().findChild<RunCheckWindow*>(QStringLiteral("RunCheck"));
  ASSERT_NE(check, nullptr);
  // The label names the base's directory, though both the file opened and the current directory
  // are in input-sweep.
  EXPECT_EQ(check->runDirectoryLabel()->text(), "Run directory: " + dir());
}

TEST_F(SweepResults, SaveImageWritesPngOrSvgByTheNameOrTheTypeChosen) {
  makeFinishedSweep();
  start();
  SweepResultsWindow& window = open();
  ASSERT_NO_FATAL_FAILURE(waitForRows(window, 4));
  // `answer` is the name typed and `filterIndex` the type chosen, counted from 0: PNG, then SVG. A
  // name's own suffix decides, in either case, and is kept as typed; a name without one gets the
  // suffix of the type, so "plain" becomes plain.svg with 1 and plain.png with 0.
  const struct {
    const char* answer;
    int filterIndex;
    const char* written;
    const char* starts;
  } cases[] = {
      {"chart.png", 0, "chart.png", "\x89PNG"},
      {"chart.SVG", 0, "chart.SVG", "<?xml"},
      {"plain", 1, "plain.svg", "<?xml"},
      {"plain", 0, "plain.png", "\x89PNG"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    interaction_.answerFileDialog({path(c.answer), c.filterIndex});
    QTest::mouseClick(window.ButtonSaveImage, Qt::LeftButton);
    EXPECT_TRUE(interaction_.boxes().empty());
    const std::string bytes = read(path(c.written));
    // rfind from position 0 can match only at the very start, so this compares the file's first
    // bytes: the PNG signature or the XML declaration. The format is checked by content and not by
    // the file's name.
    EXPECT_EQ(bytes.rfind(c.starts, 0), 0u);
  }
  EXPECT_EQ(interaction_.dialogsRun().back().objectName, "SaveImageDialog");
  EXPECT_EQ(QtNameFilters(interaction_.dialogsRun().back().filter),
            (QStringList{"PNG image (*.png)", "SVG image (*.svg)"}));
  QImage png;
  ASSERT_TRUE(png.load(path("chart.png")));
  EXPECT_FALSE(png.isNull());
  // The label is searched for as plain text, so the SVG has to hold its labels as text and not as
  // drawn outlines.
  EXPECT_NE(read(path("chart.SVG")).find("BLM 10"), std::string::npos) << "the points' labels";

  // A place that cannot be written: the error box, and nothing left behind.
  interaction_.answerFileDialog(path("missing/chart.png"));
  QTest::mouseClick(window.ButtonSaveImage, Qt::LeftButton);
  EXPECT_EQ(interaction_.texts(RecordedBox::Kind::Error),
            std::vector<QString>{"Invalid filename."});
}

TEST_F(SweepResults, EveryColumnFitsAtTheDefaultSizeAndRowsAreMarkedByStatusWithTheReason) {
  sweep_ = MakeBlmSweep(dir().toStdString(), {"0", "1000", "3000", "100000"});
  // Costs of eleven digits and boundaries of eight make the columns wide, which is what puts the
  // fit without scrolling to the test.
  WriteRunSummary(sweep_, 0, 14000000000, 90000000);
  WriteRunSummary(sweep_, 1, 14100000000, 60000000);
  // A summary that is there but does not read makes the run "failed"; the last value gets no
  // summary at all and is "missing".
  WriteBytes(sweep_.directory + "/output/" + sweep_.scennames[2] + "_sum.txt", "no summary\n");
  start();
  SweepResultsWindow& window = open();
  ASSERT_NO_FATAL_FAILURE(waitForRows(window, 4));
  // Lets pending layout work finish, so that the scroll bar's range is that of the filled table. A
  // maximum of 0 means there is nothing to scroll.
  QApplication::processEvents();
  EXPECT_EQ(window.ResultsTable->horizontalScrollBar()->maximum(), 0)
      << window.ResultsTable->horizontalScrollBar()->maximum() << " px to scroll";
  EXPECT_EQ(cell(window, 2, "status"), "failed");
  EXPECT_EQ(cell(window, 3, "status"), "missing");
  const QTableWidgetItem* ok = window.ResultsTable->item(0, 0);
  const QTableWidgetItem* failed = window.ResultsTable->item(2, 0);
  const QTableWidgetItem* missing = window.ResultsTable->item(3, 0);
  EXPECT_TRUE(ok->toolTip().isEmpty());
  EXPECT_NE(failed->background(), ok->background());
  EXPECT_NE(missing->background(), failed->background());
  // The reason starts with the path of the run file that failed, so the user can tell which run to
  // look at.
  EXPECT_TRUE(failed->toolTip().startsWith(QString::fromStdString(
      sweep_.sweep + "/" + std::filesystem::path(sweep_.files[2]).filename().string() + ": ")))
      << failed->toolTip().toStdString();
  EXPECT_FALSE(missing->toolTip().isEmpty());
}

// The judgement beside the chart: a setting whose best run misses targets is drawn apart, says
// why on hover and on its row, and its advice is the line beside the chart.
TEST_F(SweepResults, AFlaggedPointIsDrawnApartWithItsReasonAndTheAdviceBesideTheChart) {
  // Each best run the cheapest at its own BLM, so that only the missed targets flag one.
  sweep_ = MakeBlmSweep(dir().toStdString(), {"0", "0.2", "1", "100"});
  WriteRunSummary(sweep_, 0, 1000, 900);
  WriteRunSummary(sweep_, 1, 1040, 600);
  // Each row is score, cost, boundary and missing targets. Both runs miss 2, so whichever is best
  // misses 2; the first is, with 1350 against 1370. At BLM 1 the other values' reserves score 1640
  // or more, so the setting is not beaten by a neighbour.
  WriteRunSummary(sweep_, 2, {{1150 + 200, 1150, 200, 2}, {1160 + 210, 1160, 210, 2}});
  WriteRunSummary(sweep_, 3, 2600, 170);
  start();
  SweepResultsWindow& window = open();
  ASSERT_NO_FATAL_FAILURE(waitForRows(window, 4));
  const TradeoffChartPoint& flagged = window.view().chart.points[2];
  EXPECT_EQ(flagged.flagKind, PointFlag::TargetsMissed);
  // The same reason appears in three places: the advice, the row's tooltip and the end of the
  // point's tooltip.
  EXPECT_TRUE(window.ResultsAdvice->text().startsWith("BLM 1: its best run misses 2 targets"))
      << window.ResultsAdvice->text().toStdString();
  EXPECT_EQ(window.ResultsTable->item(2, 0)->toolTip(), flagged.flag);
  // Row 1 is an ordinary setting, so a different background shows that the flagged row is marked.
  EXPECT_NE(window.ResultsTable->item(2, 0)->background(),
            window.ResultsTable->item(1, 0)->background());

  QWidget* viewport = window.ResultsChart->viewport();
  const QPoint place = pointPlace(window, "1");
  QMouseEvent move(QEvent::MouseMove, place, viewport->mapToGlobal(place), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &move);
  ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, kPatience));
  EXPECT_TRUE(QToolTip::text().endsWith("calibrate the SPF first"))
      << QToolTip::text().toStdString();
}

TEST_F(SweepResults, ANumitnsSweepsValueGoesIntoEdit5) {
  sweep_ = MakeSweep(dir().toStdString(), "NUMITNS", {"1000", "2000", "4000"});
  // The score falls by a quarter from 1000 to 2000 iterations and then by only 0.03% to 4000. Cost
  // and boundary are the same throughout, so the score alone tells the settings apart.
  const double scores[] = {2e6, 1.5e6, 1.4995e6};
  // The second run scores 1% worse, so the first is the best at each value.
  for (std::size_t i = 0; i < 3; ++i)
    WriteRunSummary(sweep_, i, {{scores[i], 1000, 200}, {scores[i] * 1.01, 1000, 200}});
  start();
  SweepResultsWindow& window = open();
  ASSERT_NO_FATAL_FAILURE(waitForRows(window, 3));
  EXPECT_EQ(window.view().chart.keyword, "NUMITNS");
  clickPoint(window, "2000");
  EXPECT_EQ(window.ResultsTable->currentRow(), 1);
  QTest::mouseClick(window.ButtonUseValue, Qt::LeftButton);
  // The keyword picks the field: a BLM goes to Edit3 on the Problem page, NUMITNS to Edit5 on the
  // annealing page.
  EXPECT_EQ(main().annealing().Edit5.text(), "2000");
  EXPECT_TRUE(main().ButtonSave->isEnabled());
  EXPECT_EQ(window.ResultsNote->text(),
            "NUMITNS 2000 from sweep " + window.view().sweepId +
                " is in the Number of Iterations field: Save to keep it");
}

// An SPF sweep of the example run by the stand-in: the features met against the multiplier, and
// "Use This Value" names the sweep's copy of the species file without changing a field.
TEST_F(SweepResults, AnSpfSweepsValueNamesItsSpeciesFileAndChangesNoField) {
  std::filesystem::copy(VELMOR_SOURCE_DIR "/examples", dir().toStdString(),
                        std::filesystem::copy_options::recursive);
  const std::string base = path("input.dat").toStdString();
  // Set on the base before the sweep is made from it, so that the sweep starts from these
  // settings.
  ASSERT_EQ(RunCli({"set", base, "SAVERUN=3", "SAVETARGMET=3", "SAVESUMMARY=3"}).status, 0);
  const CliResult swept = RunCli({"sweep", "--trenova", VELMOR_TRENOVA_STANDIN, base, "SPF=1,2"});
  ASSERT_EQ(swept.status, 0) << swept.err;
  // The jobs run from the base's directory, the one the sweep runs in. The path is quoted because
  // a scratch directory may have spaces in its name.
  RunBash("cd " + ShellQuoted(dir().toStdString()) + " && bash input-sweep/jobs.txt");
  start();
  SweepResultsWindow& window = open();
  ASSERT_NO_FATAL_FAILURE(waitForProgress(window, "2 of 2 runs have results"));
  const TradeoffChartData& chart = window.view().chart;
  EXPECT_EQ(chart.keyword, "SPF");
  ASSERT_EQ(chart.points.size(), 2u);
  // For an SPF sweep the chart's y is the number of features met and not a boundary length.
  EXPECT_GT(chart.points[1].y, 0) << "features met";
  clickPoint(window, "2");
  QTest::mouseClick(window.ButtonUseValue, Qt::LeftButton);
  EXPECT_EQ(window.ResultsNote->text(), "SPF 2 from sweep " + window.view().sweepId +
                                            ": use the species file input-sweep/spf_2.dat; no "
                                            "field changes");
  EXPECT_FALSE(main().ButtonSave->isEnabled()) << "no field changed";
}

TEST_F(SweepResults, ASweepWhoseEveryRunFailedSaysSoAndWhy) {
  sweep_ = MakeBlmSweep(dir().toStdString(), {"1", "2"});
  // Each run has a summary file that does not read, so none has figures and there is nothing to
  // chart.
  for (const std::string& scenname : sweep_.scennames)
    WriteBytes(sweep_.directory + "/output/" + scenname + "_sum.txt", "no summary\n");
  start();
  SweepResultsWindow& window = open();
  ASSERT_NO_FATAL_FAILURE(waitForRows(window, 2));
  // The advice quotes one failure as the example, that of the first value's run, with its file and
  // the reason.
  EXPECT_TRUE(window.ResultsAdvice->text().startsWith(
      QString::fromStdString("Every run failed: " + sweep_.sweep + "/BLM-1.dat: ")))
      << window.ResultsAdvice->text().toStdString();
  // The rows are still listed with nothing drawn, but there is no chart worth an image, so saving
  // is off.
  EXPECT_FALSE(window.ButtonSaveImage->isEnabled());
}

// While open it keeps reading the sweep, finished or not: a damaged manifest shows as such
// and offers no value to use; a new sweep in its place, once it reads, is named, and the row
// chosen in the old one is not chosen in it.
TEST_F(SweepResults, KeepsWatchingASweepThatIsDamagedThenReplaced) {
  makeFinishedSweep();
  start();
  SweepResultsWindow& window = open();
  ASSERT_NO_FATAL_FAILURE(waitForProgress(window, "4 of 4 runs have results"));
  clickRow(window, 1);
  ASSERT_TRUE(window.ButtonUseValue->isEnabled());
  // A copy of the id, since the view will hold the new sweep's id by the time the two are
  // compared.
  const QString id = window.view().sweepId;

  const std::string manifest = sweep_.sweep + "/sweep.manifest";
  // Read before the damage, so that a manifest that reads can be put back with another id.
  const std::string sound = ReadBytes(manifest);
  WriteBytes(manifest, "not a manifest\n");
  // The wait is on the view's failure text, which is empty while the sweep reads well.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !window.view().failure.isEmpty(); }, kPatience));
  EXPECT_TRUE(window.ResultsProgress->text().contains("sweep.manifest"))
      << window.ResultsProgress->text().toStdString();
  EXPECT_FALSE(window.ButtonUseValue->isEnabled());

  // Another sweep's manifest in its place (its id is all that differs).
  const std::string idLine = "\nid\t" + id.toStdString() + "\n";
  // Without a match, replace would be given npos and throw, so the test stops here instead.
  ASSERT_NE(sound.find(idLine), std::string::npos);
  std::string other = sound;
  other.replace(sound.find(idLine), idLine.size(), "\nid\tzzzz\n");
  WriteBytes(manifest, other);
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.view().sweepId == "zzzz"; }, kPatience));
  // The note names the old id and the new one, since the directory's name is the same for both.
  EXPECT_EQ(window.ResultsNote->text(),
            "input-sweep was replaced: sweep " + id + " is now sweep zzzz");
  // Row 1 exists in the new sweep as well, with the same values. Its choice has to be dropped all
  // the same, or Use This Value would offer a value the user never chose from this sweep.
  EXPECT_TRUE(window.ResultsTable->selectedItems().isEmpty()) << "no row of the new sweep chosen";
  EXPECT_FALSE(window.ButtonUseValue->isEnabled());
}

TEST_F(SweepResults, ASweepWhoseManifestDoesNotReadIsListedAsDamagedWithTheReason) {
  makeFinishedSweep();
  WriteBytes(sweep_.sweep + "/sweep.manifest", "not a manifest\n");
  // Opened through the base file and through one of the sweep's own runs: both must lead to the
  // damaged sweep, although its manifest can no longer say which file it belongs to.
  for (const char* opened : {"input.dat", "input-sweep/BLM-1.dat"}) {
    SCOPED_TRACE(opened);
    start(QString::fromLatin1(opened));
    SweepResultsWindow& window = open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.SweepList->count() == 1; }, kPatience));
    EXPECT_EQ(window.SweepList->item(0)->text(), "input-sweep (damaged)");
    // The list says only "(damaged)"; the tooltip carries the reason, which names the manifest.
    EXPECT_TRUE(window.SweepList->item(0)->toolTip().contains("sweep.manifest"))
        << window.SweepList->item(0)->toolTip().toStdString();
    // The sweep's own view is read apart from the list, so its failure gets a wait of its own
    // before the button is checked.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.view().failure.isEmpty(); }, kPatience));
    EXPECT_FALSE(window.ButtonUseValue->isEnabled());
  }
}

}  // namespace
}  // namespace velmor::test
