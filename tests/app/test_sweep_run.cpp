// Sweeps run from the editor, worked as a person works them: F7 or Run Sweep, the dialog's
// fields, Start and its questions, then real runs of the stand-in for Trenova, cancelled,
// resumed, failing, and the exit while they go.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QThread>
#include <filesystem>

#include "editor/results/sweep_results_window.h"
#include "editor/sweep_run/sweep_run_dialog.h"
#include "editor/sweep_run/sweep_run_panel.h"
#include "editor/sweep_run/sweep_runner.h"
#include "params/value_text.h"
#include "sweep/sweep_lists.h"
#include "sweep/sweep_manifest.h"
#include "tests/support/cli_runner.h"
#include "tests/support/program_test.h"

namespace velmor::test {
namespace {

namespace fs = std::filesystem;

// Long enough for runs and reads on a busy machine.
constexpr int kPatience = 30000;

// The example with its input files, two repeat runs a file, SCENNAME coast.
class SweepRunTest : public ProgramRun {
 protected:
  // The base SetUp goes first because dir() is used straight after it. The edits to input.dat fix
  // what the tests count on: NUMREPS 2 gives two data rows in a run's summary, so summaryRunOrder
  // can tell their order.
  void SetUp() override {
    ProgramRun::SetUp();
    fs::copy(VELMOR_SOURCE_DIR "/examples/input", dir().toStdString() + "/input");
    fs::create_directory(dir().toStdString() + "/output");
    write("input.dat",
          WithLine(WithLine(ExampleFile(), "NUMREPS", "NUMREPS 2"), "SCENNAME", "SCENNAME coast"));
    // The environment belongs to the whole process, so the value is kept for TearDown to put back.
    threads_ = qgetenv("OMP_NUM_THREADS");
    // Values set in the shell that started the tests would otherwise choose the program, hold or
    // fail runs, or set the thread count that the row order depends on. A test sets what it needs
    // after this.
    for (const char* name :
         {"TRENOVA", "TRENOVA_STANDIN_WAIT", "TRENOVA_STANDIN_FAIL", "OMP_NUM_THREADS"})
      qunsetenv(name);
  }
  void TearDown() override {
    ProgramRun::TearDown();
    // Cleared so that a wait or a failure one test asks for does not reach the next test in the
    // same process.
    for (const char* name : {"TRENOVA", "TRENOVA_STANDIN_WAIT", "TRENOVA_STANDIN_FAIL"})
      qunsetenv(name);
    // SetUp has unset the variable, and qgetenv gives an empty array for an unset one, so doing
    // nothing here leaves it unset as it was found.
    if (!threads_.isEmpty()) qputenv("OMP_NUM_THREADS", threads_);
  }

  // Works the field by keys, as a person does, so its own checks on typing apply. Ctrl+A and
  // Delete empty it first, so an empty `text` leaves a cleared field.
  static void typeInto(QWidget* field, const QString& text) {
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
  }

  // Opens the dialog with F7 (or the Sweep Results window's Run Sweep) and works it with `work`,
  // which ends with Start or Close.
  void withDialog(const std::function<void(SweepRunDialog&)>& work, bool byButton = false) {
    // The handler is set before the click or key that opens the dialog, and has to run within it:
    // programShown reads what its `work` stored as soon as withDialog returns. A failed ASSERT in
    // `work` leaves just that function, so the lines after withDialog still run.
    interaction_.onModal([work](QDialog& shown) {
      auto* dialog = qobject_cast<SweepRunDialog*>(&shown);
      ASSERT_NE(dialog, nullptr);
      dialog->show();
      work(*dialog);
    });
    if (byButton)
      QTest::mouseClick(panel().ButtonRunSweep, Qt::LeftButton);
    else {
      // The main window in front again, as a person brings it.
      QApplication::setActiveWindow(&main());
      QTest::keyClick(&main(), Qt::Key_F7);
    }
  }

  // Fills the dialog for a BLM sweep of `values` with the stand-in, and starts it.
  void startSweep(const QString& values, int jobs = 2, const QString& folder = {}) {
    // Keyword and replicates stay as the dialog offers them, so a run's tag is its BLM value
    // alone. With no `folder` the dialog's default stands, which is sweepDir(). `jobs` has to be
    // within the field's maximum, the machine's ideal thread count.
    withDialog([&](SweepRunDialog& dialog) {
      typeInto(dialog.SweepValues, values);
      typeInto(dialog.SweepProgram, QStringLiteral(VELMOR_TRENOVA_STANDIN));
      typeInto(dialog.SweepJobs, QString::number(jobs));
      if (!folder.isEmpty()) typeInto(dialog.SweepFolder, folder);
      QTest::mouseClick(dialog.ButtonStartSweep, Qt::LeftButton);
    });
  }

  SweepRunner& runner() { return main().sweepRunner(); }

  // The first field of each row of the summaries in output/: the stand-in run on more than one
  // thread writes its runs out of order.
  QStringList summaryRunOrder() const {
    // One string for each summary file: rows that begin "1," and "2," give "1 2", and the same
    // rows written the other way round give "2 1".
    QStringList order;
    for (const QFileInfo& summary :
         QDir(path("output")).entryInfoList({QStringLiteral("*_sum.txt")}, QDir::Files)) {
      const QStringList lines = QString::fromStdString(read(summary.filePath())).split('\n');
      QStringList runs;
      for (qsizetype i = 1; i < lines.size(); ++i)
        if (!lines[i].isEmpty()) runs << lines[i].section(QLatin1Char(','), 0, 0);
      order << runs.join(QLatin1Char(' '));
    }
    return order;
  }

  // OMP_NUM_THREADS as it was before the test, empty if it was unset.
  QByteArray threads_;

  void waitUntilStopped() {
    // qWaitFor keeps the event loop going, so the runner can hear of its processes ending. It
    // passes at once when no run was started, so callers also check a status or the progress. The
    // ASSERT returns from this helper alone, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !runner().isRunning(); }, kPatience));
  }

  SweepResultsWindow& results() {
    auto* window = main().findChild<SweepResultsWindow*>(QStringLiteral("SweepResults"));
    // An ASSERT cannot be used in a function that returns a reference; GoogleTest reports the
    // exception as a failure of the test.
    if (!window) throw std::runtime_error("no Sweep Results window");
    return *window;
  }
  SweepRunPanel& panel() { return *results().findChild<SweepRunPanel*>(); }

  // The run's file of BLM `value` in the sweep, its log and status, by its tag.
  QString sweepDir() const { return path(QStringLiteral("input-sweep")); }
  // `blm` is the whole tag after "BLM-", so "5_RANDSEED-2" works for a sweep with replicates. The
  // id is read from the manifest at each call because a sweep that replaces another in the folder
  // has a new id. The manifest must exist by then, and sweeps started in other folders are not
  // looked at.
  QString logStem(const QString& blm) const {
    const sweep::SweepManifest manifest = sweep::ReadSweepManifest(sweepDir().toStdString());
    return sweepDir() + QStringLiteral("/logs/") + QString::fromStdString(manifest.id) +
           QStringLiteral("_BLM-") + blm;
  }
  // The file holds one line with its newline, such as "exit 0\n", "cancelled\n" or "signal 11\n",
  // and the tests compare the whole of it.
  std::string status(const QString& blm) const {
    return read(logStem(blm) + QStringLiteral(".status"));
  }
  std::string log(const QString& blm) const { return read(logStem(blm) + QStringLiteral(".log")); }
  // Tells that the run has begun and printed this text, not that it is still held: the text stays
  // in the log after the run ends.
  bool waiting(const QString& blm) const {
    return log(blm).find("Parameter file") != std::string::npos;
  }

  // Finds the column by its header, so the tests do not depend on the column order. A column or
  // cell that is not there gives the same empty string as an empty cell, and so does a row beyond
  // the table, so this can be polled while the table is still being filled.
  QString cell(int row, const QString& column) {
    QTableWidget* table = results().ResultsTable;
    for (int c = 0; c < table->columnCount(); ++c) {
      if (table->horizontalHeaderItem(c)->text() == column && table->item(row, c))
        return table->item(row, c)->text();
    }
    return {};
  }
  // The table is filled by a read that can end after the last run does, so a cell is polled even
  // once the runner has stopped.
  void waitForCell(int row, const QString& column, const QString& text) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return cell(row, column) == text; }, kPatience))
        << row << " " << column.toStdString() << ": " << cell(row, column).toStdString();
  }
};

TEST_F(SweepRunTest, F7OpensTheDialogWithTheCompanionsDefaultsAndStartRunsTheSweepHere) {
  qputenv("TRENOVA", VELMOR_TRENOVA_STANDIN);
  start();
  withDialog([&](SweepRunDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Run Sweep");
    ASSERT_GE(dialog.SweepKeyword->count(), 3);
    EXPECT_EQ(dialog.SweepKeyword->itemText(0), "BLM");
    EXPECT_EQ(dialog.SweepKeyword->itemText(1), "NUMITNS");
    EXPECT_EQ(dialog.SweepKeyword->itemText(2), "SPF");
    EXPECT_EQ(dialog.SweepKeyword->findText("SCENNAME"), -1);
    QStringList swept;
    // A string_view need not end in a null character, so the size is passed along with the
    // pointer.
    for (const std::string_view keyword : velmor::sweep::SweptKeywords())
      swept << QString::fromLatin1(keyword.data(), qsizetype(keyword.size()));
    QStringList listed;
    for (int i = 0; i < dialog.SweepKeyword->count(); ++i)
      listed << dialog.SweepKeyword->itemText(i);
    EXPECT_EQ(listed, swept) << "the sweep layer's list, in its order";
    EXPECT_EQ(dialog.SweepValues->text(), "auto");
    EXPECT_EQ(dialog.SweepReplicates->minimum(), 1);
    EXPECT_EQ(dialog.SweepReplicates->maximum(), 100);
    EXPECT_EQ(QDir::fromNativeSeparators(dialog.SweepFolder->text()), sweepDir());
    EXPECT_EQ(dialog.SweepProgram->text(), VELMOR_TRENOVA_STANDIN) << "TRENOVA comes first";
    // With 8 threads the most is 8 and the default 7, which leaves one for the editor; with a
    // single thread both are 1.
    EXPECT_EQ(dialog.SweepJobs->maximum(), std::max(1, QThread::idealThreadCount()));
    EXPECT_EQ(dialog.SweepJobs->value(), std::max(1, QThread::idealThreadCount() - 1));
    EXPECT_TRUE(dialog.ButtonStartSweep->isEnabled());

    // Three values from 0 to 10 with both ends included: the step is 10 / (3 - 1) = 5, hence 0, 5,
    // 10.
    typeInto(dialog.SweepValues, "lin:0:10:3");
    EXPECT_EQ(dialog.SweepPlan->text(), "0, 5, 10");
    typeInto(dialog.SweepProgram, "");
    // The list changes while the program is empty, so "0, 10" must have been worked out afresh and
    // cannot be left over from the plan before.
    typeInto(dialog.SweepValues, "lin:0:10:2");
    EXPECT_EQ(dialog.SweepPlan->text(), "0, 10") << "the plan needs no program";
    typeInto(dialog.SweepProgram, VELMOR_TRENOVA_STANDIN);
    typeInto(dialog.SweepValues, "lin:0:10:3");
    // Three values with two replicates each make six runs, with RANDSEED 1 and 2 in their tags.
    typeInto(dialog.SweepReplicates, "2");
    typeInto(dialog.SweepJobs, "2");
    QTest::mouseClick(dialog.ButtonStartSweep, Qt::LeftButton);
  });
  ASSERT_NO_FATAL_FAILURE(waitUntilStopped());
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(interaction_.texts().empty()) << interaction_.texts().front().toStdString();

  const sweep::SweepManifest manifest = sweep::ReadSweepManifest(sweepDir().toStdString());
  EXPECT_EQ(manifest.program, VELMOR_TRENOVA_STANDIN) << "the choice lasts in the manifest";
  for (const char* blm : {"0", "5", "10"}) {
    for (const char* seed : {"1", "2"}) {
      const QString tag = QStringLiteral("%1_RANDSEED-%2").arg(blm, seed);
      SCOPED_TRACE(tag.toStdString());
      EXPECT_EQ(status(tag), "exit 0\n");
      EXPECT_NE(log(tag).find("Trenova stand-in"), std::string::npos) << log(tag);
    }
  }
  // One thread a run: the rows in order.
  EXPECT_EQ(summaryRunOrder(), QStringList(6, QStringLiteral("1 2")));
  ASSERT_TRUE(results().isVisible());
  EXPECT_EQ(panel().SweepProgress->text(), "6 of 6 runs");
  // The table has a row for each value, not for each run, so the six runs fill three rows.
  for (int row = 0; row < 3; ++row) ASSERT_NO_FATAL_FAILURE(waitForCell(row, "status", "ok"));
  EXPECT_EQ(cell(2, "BLM"), "10");
  // The companion reads what the window ran.
  const CliResult read = RunCli({"results", sweepDir().toStdString()});
  EXPECT_EQ(read.status, 0) << read.out << read.err;
}

TEST_F(SweepRunTest, CancelEndsTheRunsGoingAndRunMissingStartsWhatHasNoResults) {
  // The held runs look for this file. One file lets one run go: after it is written below, one run
  // has finished while the other still waits.
  const QString go = path("go");
  qputenv("TRENOVA_STANDIN_WAIT", go.toLocal8Bit());
  start();
  startSweep("1,2,3,4");
  // Two runs wait; one is let go, and the third starts in its place.
  ASSERT_TRUE(QTest::qWaitFor([&] { return waiting("1") && waiting("2"); }, kPatience));
  EXPECT_EQ(runner().processIds().size(), 2u);
  EXPECT_FALSE(exists(logStem("3") + ".log"));
  write("go", "");
  ASSERT_TRUE(QTest::qWaitFor([&] { return waiting("3"); }, kPatience));
  EXPECT_EQ(panel().SweepProgress->text(), "1 of 4 runs");
  // Either of the two waiting runs may take the file, so the test finds out which did. If neither
  // has finished, this picks "2" and the ASSERT below stops the test.
  const QString finished = status("1") == "exit 0\n" ? "1" : "2";
  const QString held = finished == "1" ? "2" : "1";
  ASSERT_EQ(status(finished), "exit 0\n");

  // At this point the held run and run 3 are going and run 4 has not begun, so the cancel has both
  // kinds to deal with.
  QTest::mouseClick(panel().ButtonCancelSweep, Qt::LeftButton);
  ASSERT_NO_FATAL_FAILURE(waitUntilStopped());
  EXPECT_EQ(status(held), "cancelled\n");
  EXPECT_EQ(status("3"), "cancelled\n");
  EXPECT_FALSE(exists(logStem("4") + ".log")) << "no more runs start";
  EXPECT_EQ(panel().SweepProgress->text(), "1 of 4 runs");
  EXPECT_TRUE(panel().ButtonRunMissing->isEnabled());
  // Rows count from 0, so row 2 is BLM 3. A cancelled run also has the status "missing"; its
  // tooltip and background are what tell it from row 3, which was not started.
  ASSERT_NO_FATAL_FAILURE(waitForCell(2, "status", "missing"));
  // The window marks the row cancelled; the one never started stays missing.
  QTableWidget* table = results().ResultsTable;
  const auto tip = [table](int row) { return table->item(row, 0)->toolTip(); };
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return tip(2).endsWith(": its run was cancelled"); }, kPatience))
      << tip(2).toStdString();
  EXPECT_EQ(tip(3), "No run of this setting has results yet");
  EXPECT_NE(table->item(2, 0)->background(), table->item(3, 0)->background());

  // A run with a log and no status may be going elsewhere: it is left alone.
  qunsetenv("TRENOVA_STANDIN_WAIT");
  // write takes a path below the test's directory, so the folder is cut from logStem and just the
  // file name is used.
  write("input-sweep/logs/" + QFileInfo(logStem("4")).fileName() + ".log", "started elsewhere\n");
  // The question comes up within the click, so its answer has to be set before it.
  interaction_.answerConfirm(true);
  QTest::mouseClick(panel().ButtonRunMissing, Qt::LeftButton);
  // The two are the held run and run 3: run 1 has results, and run 4 is passed over for its log
  // without a status.
  EXPECT_EQ(
      interaction_.texts(),
      std::vector<QString>{QStringLiteral("Start 2 runs with %1, the program the sweep records?")
                               .arg(VELMOR_TRENOVA_STANDIN)});
  interaction_.clearRecord();
  ASSERT_NO_FATAL_FAILURE(waitUntilStopped());
  EXPECT_EQ(status(held), "exit 0\n");
  EXPECT_EQ(status("3"), "exit 0\n");
  EXPECT_FALSE(exists(logStem("4") + ".status"));
  EXPECT_EQ(panel().SweepProgress->text(), "3 of 4 runs");

  // Without the log nothing suggests that run 4 is going elsewhere, so it counts as missing again.
  QFile::remove(logStem("4") + ".log");
  interaction_.answerConfirm(true);
  QTest::mouseClick(panel().ButtonRunMissing, Qt::LeftButton);
  ASSERT_NO_FATAL_FAILURE(waitUntilStopped());
  EXPECT_EQ(status("4"), "exit 0\n");
  EXPECT_EQ(panel().SweepProgress->text(), "4 of 4 runs");
  for (int row = 0; row < 4; ++row) ASSERT_NO_FATAL_FAILURE(waitForCell(row, "status", "ok"));
  interaction_.clearRecord();
  QTest::mouseClick(panel().ButtonRunMissing, Qt::LeftButton);
  EXPECT_EQ(interaction_.texts(),
            std::vector<QString>{"No run of the sweep is missing, cancelled or failed."});
}

TEST_F(SweepRunTest, AFailedRunShowsFailedWithItsLogAndAProgramThatDoesNotStartIsOneMessage) {
  // The part after the colon names the run that fails, here BLM 10; the part before it says how.
  // "exit" ends the run with status 1, and "crash" below ends it by a signal.
  qputenv("TRENOVA_STANDIN_FAIL", "exit:blm-10");
  start();
  startSweep("1,10");
  ASSERT_NO_FATAL_FAILURE(waitUntilStopped());
  EXPECT_EQ(status("1"), "exit 0\n");
  EXPECT_EQ(status("10"), "exit 1\n");
  ASSERT_NO_FATAL_FAILURE(waitForCell(1, "status", "failed"));
  // The reason, then the end of the run's screen output.
  const QString tip = results().ResultsTable->item(1, 0)->toolTip();
  EXPECT_NE(
      tip.indexOf("its run ended with exit 1: Stopped as TRENOVA_STANDIN_FAIL=exit:blm-10 "
                  "asks.\n    Trenova stand-in: made-up results for tests\n    Parameter file"),
      -1)
      << tip.toStdString();

  // Run Missing starts the failed run again; a signal ends it this time.
  qputenv("TRENOVA_STANDIN_FAIL", "crash:blm-10");
  interaction_.answerConfirm(true);
  QTest::mouseClick(panel().ButtonRunMissing, Qt::LeftButton);
  ASSERT_NO_FATAL_FAILURE(waitUntilStopped());
  EXPECT_EQ(status("1"), "exit 0\n") << "not run again";
  EXPECT_EQ(status("10"), "signal 11\n");

  // Two runs at a time of a program that is not there: one message, and no run has begun.
  qunsetenv("TRENOVA_STANDIN_FAIL");
  withDialog(
      [&](SweepRunDialog& dialog) {
        typeInto(dialog.SweepValues, "1,2,3");
        typeInto(dialog.SweepProgram, path("nowhere/trenova"));
        typeInto(dialog.SweepJobs, "2");
        typeInto(dialog.SweepFolder, path("second"));
        QTest::mouseClick(dialog.ButtonStartSweep, Qt::LeftButton);
      },
      true);
  ASSERT_NO_FATAL_FAILURE(waitUntilStopped());
  // Both jobs fail to start, yet one error is expected. The ASSERT also guards the [0] below.
  ASSERT_EQ(interaction_.texts(RecordedBox::Kind::Error).size(), 1u);
  EXPECT_TRUE(interaction_.texts(RecordedBox::Kind::Error)[0].startsWith(
      QDir::toNativeSeparators(path("nowhere/trenova")) + " cannot be started: "))
      << interaction_.texts(RecordedBox::Kind::Error)[0].toStdString();
  // A log left here without a status would make Run Missing take the run for one going elsewhere
  // and pass it by.
  EXPECT_TRUE(QDir(path("second/logs")).isEmpty());
  EXPECT_EQ(panel().SweepProgress->text(), "0 of 3 runs");
  // The progress is the runner's sweep's: another sweep chosen shows none.
  ASSERT_TRUE(QTest::qWaitFor([&] { return results().shownSweep() == path("second"); }, kPatience));
  EXPECT_TRUE(panel().SweepProgress->isVisible());
  const QList<QListWidgetItem*> first =
      results().SweepList->findItems("input-sweep", Qt::MatchExactly);
  ASSERT_EQ(first.size(), 1);
  // An item view takes its mouse events on the viewport, and visualItemRect is in the viewport's
  // coordinates.
  QTest::mouseClick(results().SweepList->viewport(), Qt::LeftButton, {},
                    results().SweepList->visualItemRect(first[0]).center());
  EXPECT_FALSE(panel().SweepProgress->isVisible());
}

TEST_F(SweepRunTest, StartAsksAboutUnsavedChangesCheckErrorsAndResultsItWouldReplace) {
  qputenv("TRENOVA", VELMOR_TRENOVA_STANDIN);
  start();
  const QString saveQuestion =
      QStringLiteral("Save the changes before the sweep? The sweep starts from the file as saved.");
  // Leaves BLM 7 in the window but not on disk, so each Start asks about saving until one is
  // answered Yes.
  type(main().problem().Edit3, "7");
  // Cancel does nothing; No starts from the file as it is on disk.
  interaction_.answerQuestion(Interaction::Answer::Cancel);
  startSweep("1");
  EXPECT_FALSE(exists(sweepDir()));
  interaction_.answerQuestion(Interaction::Answer::No);
  startSweep("1");
  ASSERT_NO_FATAL_FAILURE(waitUntilStopped());
  EXPECT_EQ(status("1"), "exit 0\n");
  EXPECT_TRUE(main().ButtonSave->isEnabled());
  // The line breaks on both sides make this match a whole line, so a longer value that begins the
  // same way is not taken for it.
  const std::string saved = "\r\nBLM " + RealToFileText(7) + "\r\n";
  EXPECT_EQ(read(path("input.dat")).find(saved), std::string::npos);
  // A new sweep gets a new id, so comparing ids later shows whether the folder's sweep was kept or
  // replaced.
  const std::string firstId = sweep::ReadSweepManifest(sweepDir().toStdString()).id;

  // Yes saves as Save does; the folder's runs have results, and No to replacing them keeps it.
  interaction_.answerQuestion(Interaction::Answer::Yes);
  // This Start asks twice: first about saving, then about replacing. The save is done before the
  // second question, so it stands even though the sweep is refused.
  interaction_.answerConfirm(false);
  startSweep("1");
  EXPECT_FALSE(main().ButtonSave->isEnabled());
  EXPECT_NE(read(path("input.dat")).find(saved), std::string::npos);
  EXPECT_EQ(sweep::ReadSweepManifest(sweepDir().toStdString()).id, firstId);
  const QString replace = QStringLiteral("Replace the sweep in %1 (1 runs have results)?")
                              .arg(QDir::toNativeSeparators(sweepDir()));
  // Every text since the start: Cancel, No and Yes each answered the save question. Replacing was
  // asked once, because the folder did not exist before the second Start.
  EXPECT_EQ(interaction_.texts(),
            (std::vector<QString>{saveQuestion, saveQuestion, saveQuestion, replace}));
  // No answer about saving is needed, since the file now has no unsaved changes.
  interaction_.answerConfirm(true);
  startSweep("1");
  ASSERT_NO_FATAL_FAILURE(waitUntilStopped());
  EXPECT_NE(sweep::ReadSweepManifest(sweepDir().toStdString()).id, firstId);

  // What the run check finds wrong is asked about; No writes nothing.
  interaction_.clearRecord();
  // An input file gone from disk gives the run check something to report. The new folder keeps the
  // question about replacing out of the way.
  QFile::remove(path("input/spec.dat"));
  interaction_.answerConfirm(false);
  startSweep("2", 1, path("checked"));
  ASSERT_EQ(interaction_.texts().size(), 1u);
  EXPECT_TRUE(interaction_.texts()[0].startsWith("The run check found "));
  EXPECT_TRUE(interaction_.texts()[0].endsWith(" errors. Start the sweep anyway?"));
  EXPECT_FALSE(exists(path("checked")));
}

TEST_F(SweepRunTest, TheFormattedStyleAndARefusedListAreRefusedInTheDialog) {
  qputenv("TRENOVA", VELMOR_TRENOVA_STANDIN);
  start();
  withDialog([&](SweepRunDialog& dialog) {
    // The range lacks its N, so the dialog refuses it with the reason and stays open for another
    // try.
    typeInto(dialog.SweepValues, "lin:1:2");
    QTest::mouseClick(dialog.ButtonStartSweep, Qt::LeftButton);
    EXPECT_EQ(dialog.SweepMessage->text(), "BLM: a range is lin:START:STOP:N or log:START:STOP:N");
    EXPECT_TRUE(dialog.isVisible());
    // With no program known, Start asks for it; Cancel there starts nothing.
    typeInto(dialog.SweepValues, "1");
    // TRENOVA is set, but an emptied field does not fall back on it: Start asks for the program.
    typeInto(dialog.SweepProgram, "");
    interaction_.answerFileDialog(std::nullopt);
    QTest::mouseClick(dialog.ButtonStartSweep, Qt::LeftButton);
    ASSERT_EQ(interaction_.dialogsRun().size(), 1u);
    EXPECT_EQ(interaction_.dialogsRun()[0].objectName, "ProgramDialog");
  });
  EXPECT_FALSE(exists(sweepDir()));

  click(static_cast<QWidget*>(main().problem().RadioGroup1Formatted));
  interaction_.clearRecord();
  startSweep("1");
  // This is the one text expected, so the style is refused before any question about saving,
  // errors or replacing.
  EXPECT_EQ(interaction_.texts(),
            std::vector<QString>{"Trenova 4 cannot read the formatted style."});
  EXPECT_FALSE(exists(sweepDir()));
}

TEST_F(SweepRunTest, ANewWindowWithNoFileOnDiskCannotStart) {
  // The name is of a file that is not on disk, so there is nothing for a sweep to start from.
  start(QStringLiteral("new.dat"));
  interaction_.clearRecord();
  withDialog([&](SweepRunDialog& dialog) {
    EXPECT_FALSE(dialog.ButtonStartSweep->isEnabled());
    QTest::mouseClick(dialog.ButtonCloseSweep, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
  });
}

TEST_F(SweepRunTest, RunsGoOnWithoutTheResultsWindowAndTheExitAsksToStopThem) {
  // The file is not written in this test, so the run goes on until the exit stops it.
  qputenv("TRENOVA_STANDIN_WAIT", path("go").toLocal8Bit());
  start();
  startSweep("1", 1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return waiting("1"); }, kPatience));
  results().close();
  EXPECT_TRUE(runner().isRunning());
  QApplication::setActiveWindow(&main());
  QTest::keyClick(&main(), Qt::Key_F6);
  ASSERT_TRUE(results().isVisible());
  // The reopened window shows the progress of the run that went on while it was closed.
  EXPECT_EQ(panel().SweepProgress->text(), "0 of 1 runs");
  EXPECT_TRUE(panel().ButtonCancelSweep->isEnabled());

  const QString question = QStringLiteral("Runs of the sweep are still going. Stop them and exit?");
  interaction_.clearRecord();
  interaction_.answerConfirm(false);
  click(main().Button3);
  EXPECT_EQ(interaction_.texts(), std::vector<QString>{question});
  EXPECT_TRUE(main().isVisible());
  EXPECT_TRUE(runner().isRunning());
  interaction_.answerConfirm(true);
  click(main().Button3);
  EXPECT_FALSE(main().isVisible());
  // Checked with no wait after the click: the exit has to stop the runs and write their status
  // before it returns.
  EXPECT_FALSE(runner().isRunning());
  EXPECT_EQ(status("1"), "cancelled\n");
}

TEST_F(SweepRunTest, TheProgramIsTrenovaElseTheNewestSweepsElseTrenovaOnThePath) {
  // Reads PATH when made and puts it back when destroyed, so an ASSERT that leaves the test early
  // cannot leave the changed PATH to later tests.
  const struct SearchPath {
    QByteArray before = qgetenv("PATH");
    ~SearchPath() { qputenv("PATH", before); }
  } searchPath;
  fs::create_directory(path("bin").toStdString());
  fs::create_symlink(VELMOR_TRENOVA_STANDIN, path("bin/trenova").toStdString());
  // The test's folder comes first, so a trenova installed on the machine is not found before the
  // link.
  qputenv("PATH", path("bin").toLocal8Bit() + ':' + searchPath.before);
  start();
  const auto programShown = [&] {
    QString shown;
    withDialog([&](SweepRunDialog& dialog) {
      shown = dialog.SweepProgram->text();
      QTest::mouseClick(dialog.ButtonCloseSweep, Qt::LeftButton);
    });
    return shown;
  };
  // SetUp has unset TRENOVA and there is no sweep yet, so the PATH decides. The link is shown as
  // found, not the file it points to.
  EXPECT_EQ(programShown(), path("bin/trenova"));
  startSweep("1");
  ASSERT_NO_FATAL_FAILURE(waitUntilStopped());
  EXPECT_EQ(programShown(), VELMOR_TRENOVA_STANDIN) << "as the sweep's manifest records it";
  qputenv("TRENOVA", "/opt/trenova/bin/trenova");
  EXPECT_EQ(programShown(), "/opt/trenova/bin/trenova");
}

TEST_F(SweepRunTest, RunMissingResumesASweepThatTheCompanionsJobLinesBegan) {
  // This makes the sweep's folder, manifest and job lines; the first line of jobs.txt is then run
  // by hand, so run 1 has results before the editor starts.
  const CliResult made = RunCli(
      {"sweep", "--trenova", VELMOR_TRENOVA_STANDIN, path("input.dat").toStdString(), "BLM=1,2,3"});
  ASSERT_EQ(made.status, 0) << made.err;
  const CliResult first =
      RunBash("head -n 1 " + ShellQuoted(sweepDir().toStdString() + "/jobs.txt") + " | bash");
  ASSERT_EQ(first.status, 0) << first.err;
  ASSERT_EQ(status("1"), "exit 0\n");
  const std::string firstLog = log("1");
  start();
  QTest::keyClick(&main(), Qt::Key_F6);
  // Run Missing works on the sweep the window shows, so the click waits until this one is shown.
  ASSERT_TRUE(QTest::qWaitFor([&] { return results().shownSweep() == sweepDir(); }, kPatience));
  interaction_.answerConfirm(true);
  QTest::mouseClick(panel().ButtonRunMissing, Qt::LeftButton);
  EXPECT_EQ(
      interaction_.texts(),
      std::vector<QString>{QStringLiteral("Start 2 runs with %1, the program the sweep records?")
                               .arg(VELMOR_TRENOVA_STANDIN)});
  ASSERT_NO_FATAL_FAILURE(waitUntilStopped());
  EXPECT_EQ(log("1"), firstLog) << "the run with results is not run again";
  EXPECT_EQ(status("2"), "exit 0\n");
  EXPECT_EQ(status("3"), "exit 0\n");
  // The run started from the job line counts along with the two the editor ran.
  EXPECT_EQ(panel().SweepProgress->text(), "3 of 3 runs");
}

}  // namespace
}  // namespace velmor::test
