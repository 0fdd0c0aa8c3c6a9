// The run check in the window, worked as a person works it: the indicator in the status bar,
// the run-check window with its list and its jumps, the marks on the controls, and when a
// check runs: after a load and a save on the file on disk, after a pause in the edits on the
// window as it stands, on a thread of its own that a newer check overtakes.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTreeWidget>
#include <condition_variable>
#include <filesystem>
#include <mutex>

#include "editor/control_marks.h"
#include "editor/run_check_indicator.h"
#include "editor/run_check_runner.h"
#include "editor/run_check_window.h"
#include "tests/support/program_test.h"

namespace velmor::test {
namespace {

constexpr int kTimeout = 30000;  // a check on a busy machine; a finished one ends the wait

const QString kChecking = QStringLiteral("Checking\u2026");

// Holds the first input file a check opens until released; records every file opened.
class Gate {
 public:
  void open(const std::filesystem::path& path) {
    std::unique_lock lock(mutex_);
    opened_.push_back(path.filename().string());
    if (opened_.size() > 1) return;
    held_ = true;
    changed_.notify_all();
    changed_.wait(lock, [this] { return released_; });
  }
  bool holding() {
    const std::lock_guard lock(mutex_);
    return held_ && !released_;
  }
  void release() {
    const std::lock_guard lock(mutex_);
    released_ = true;
    changed_.notify_all();
  }
  std::vector<std::string> opened() {
    const std::lock_guard lock(mutex_);
    return opened_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> opened_;
  bool held_ = false;
  bool released_ = false;
};

class RunCheckTest : public ProgramRun {
 protected:
  void SetUp() override {
    ProgramRun::SetUp();
    QDir(dir()).mkpath(QStringLiteral("input"));
    QDir(dir()).mkpath(QStringLiteral("output"));
    for (const char* name : {"pu.dat", "spec.dat", "puvspr2.dat", "bound.dat"}) {
      const QString file = QStringLiteral("input/") + QLatin1String(name);
      ASSERT_TRUE(QFile::copy(QStringLiteral(VELMOR_SOURCE_DIR "/examples/") + file, path(file)));
    }
  }
  void TearDown() override {
    if (gate_) gate_->release();
    ProgramRun::TearDown();
  }

  // Starts the program on `file` written as input.dat and waits for the check that follows.
  void startOn(const std::string& file) {
    write(QStringLiteral("input.dat"), file);
    start();
    QSignalSpy finished(&runner(), &RunCheckRunner::finished);
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() > 0; }, kTimeout));
  }

  RunCheckRunner& runner() { return main().runCheckRunner(); }
  RunCheckIndicator* indicator() {
    return main().findChild<RunCheckIndicator*>(QStringLiteral("RunCheckIndicator"));
  }
  RunCheckWindow* checkWindow() {
    return main().findChild<RunCheckWindow*>(QStringLiteral("RunCheck"));
  }

  // Does `action` and waits until the check it leads to has reported.
  template <class Action>
  void awaitCheckAfter(Action action) {
    QSignalSpy finished(&runner(), &RunCheckRunner::finished);
    action();
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() > 0; }, kTimeout))
        << "no check reported";
  }

  // Opens the run-check window with F5.
  RunCheckWindow* openWithF5() {
    QTest::keyClick(&main(), Qt::Key_F5);
    RunCheckWindow* window = checkWindow();
    if (window) {
      EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    return window;
  }

  // The rows of the list: "file:line | message".
  QStringList rows() {
    QStringList shown;
    QTreeWidget* list = checkWindow()->findings();
    for (int i = 0; i < list->topLevelItemCount(); ++i)
      shown << list->topLevelItem(i)->text(0) + " | " + list->topLevelItem(i)->text(1);
    return shown;
  }

  QTreeWidgetItem* rowStarting(const QString& message) {
    QTreeWidget* list = checkWindow()->findings();
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
      if (list->topLevelItem(i)->text(1).startsWith(message)) return list->topLevelItem(i);
    }
    ADD_FAILURE() << "no finding " << message.toStdString() << " in\n"
                  << rows().join('\n').toStdString();
    return nullptr;
  }

  // A click on the row, as a person picks it in the list.
  void clickRow(QTreeWidgetItem* row) {
    QTreeWidget* list = checkWindow()->findings();
    list->scrollToItem(row);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(row).center());
    ASSERT_EQ(list->currentItem(), row);
  }

  // Its second record's id does not read, and the files that use that id no longer find it.
  void breakPlanningUnitFile() {
    std::string units = read(path("input/pu.dat"));
    const std::size_t second = units.find('\n', units.find('\n') + 1) + 1;
    units.replace(second, units.find('\n', second) - second, "x,1,0");
    write(QStringLiteral("input/pu.dat"), units);
  }

  Gate& holdFirstOpen() {
    gate_ = std::make_unique<Gate>();
    runner().setBeforeOpen([gate = gate_.get()](const std::filesystem::path& p) { gate->open(p); });
    return *gate_;
  }

  std::unique_ptr<Gate> gate_;
};

// The example with a finding for one control on every page: values out of range, keywords
// given twice, and one Trenova does not know.
std::string FileWithFindings() {
  std::string file = ExampleFile();
  file = WithLine(file, "BLM", "BLM -1");
  file = WithLine(file, "PROP", "PROP 2");
  file = WithLine(file, "NUMITNS", "NUMITNS 0");
  file = WithLine(file, "ITIMPTYPE", "ITIMPTYPE 7");
  file = WithLine(file, "MISSLEVEL", "MISSLEVEL 2");
  file = WithLine(file, "COSTTHRESH", "COSTTHRESH 5");
  file = WithLine(file, "THRESHPEN2", "THRESHPEN2 1\r\nTHRESHPEN2 3");
  file = WithLine(file, "SAVESNAPFREQUENCY", "SAVESNAPFREQUENCY 1000\r\nSAVESNAPFREQUENCY 50");
  return file + "NUMREPZ 3\r\n";
}

TEST_F(RunCheckTest, TheIndicatorSaysCheckingThenNoProblemsOrTheCounts) {
  startOn(ExampleFile());
  // The status bar's left keeps the file; the indicator is the right end.
  EXPECT_EQ(main().statusText(), path("input.dat"));
  Gate& gate = holdFirstOpen();
  EXPECT_EQ(indicator()->text(), "No problems");
  EXPECT_EQ(indicator()->iconKind(), QStyle::SP_MessageBoxInformation);
  EXPECT_FALSE(indicator()->icon().isNull());

  runner().forget();  // so that the next check reads the input files, and meets the gate
  type(main().problem().Edit11, "0");
  ASSERT_TRUE(QTest::qWaitFor([&] { return gate.holding(); }, kTimeout));
  EXPECT_EQ(indicator()->text(), kChecking);
  gate.release();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !runner().isRunning(); }, kTimeout));
  EXPECT_EQ(indicator()->text(), "1 error, 0 warnings");
  EXPECT_EQ(indicator()->iconKind(), QStyle::SP_MessageBoxCritical);

  // More of each: a second error, and the boundary file's absence is a warning with BLM 0.
  awaitCheckAfter([&] { type(main().problem().Edit3, "0"); });
  awaitCheckAfter([&] { type(main().input().Edit22, "none.dat"); });
  awaitCheckAfter([&] { type(main().annealing().Edit5, "0"); });
  EXPECT_EQ(indicator()->text(), "2 errors, 1 warning");
  QFile::remove(path("input/spec.dat"));
  awaitCheckAfter([&] { type(main().problem().Edit11, "2"); });
  EXPECT_EQ(indicator()->text(), "2 errors, 1 warning") << "NUMREPS fixed, SPECNAME missing";
  awaitCheckAfter([&] { type(main().input().Edit22, "bound.dat"); });
  EXPECT_EQ(indicator()->text(), "2 errors, 0 warnings");
  EXPECT_EQ(indicator()->iconKind(), QStyle::SP_MessageBoxCritical);
  EXPECT_TRUE(interaction_.boxes().empty()) << "the check shows no box of its own";
}

// The warning icon only while every finding is a warning.
TEST_F(RunCheckTest, TheIndicatorShowsTheErrorIconWhileAnyFindingIsAnError) {
  startOn(ExampleFile());
  // No boundary file with BLM 0: a warning alone.
  awaitCheckAfter([&] { type(main().problem().Edit3, "0"); });
  awaitCheckAfter([&] { type(main().input().Edit22, "none.dat"); });
  EXPECT_EQ(indicator()->text(), "0 errors, 1 warning");
  EXPECT_EQ(indicator()->iconKind(), QStyle::SP_MessageBoxWarning);
  awaitCheckAfter([&] { type(main().problem().Edit11, "0"); });
  EXPECT_EQ(indicator()->text(), "1 error, 1 warning");
  EXPECT_EQ(indicator()->iconKind(), QStyle::SP_MessageBoxCritical);
  const QImage shown = indicator()->icon().pixmap(12).toImage();
  EXPECT_EQ(shown,
            indicator()->style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(12).toImage());
  awaitCheckAfter([&] { type(main().problem().Edit11, "10"); });
  EXPECT_EQ(indicator()->iconKind(), QStyle::SP_MessageBoxWarning);
}

// A start-up file that is not there is a finding, whatever its name.
TEST_F(RunCheckTest, AMissingStartUpFileIsAFindingAsAMissingInputDatIs) {
  for (const QString& name : {QStringLiteral("input.dat"), QStringLiteral("missing.dat")}) {
    SCOPED_TRACE(name.toStdString());
    start(name);
    QSignalSpy finished(&runner(), &RunCheckRunner::finished);
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() > 0; }, kTimeout));
    EXPECT_EQ(interaction_.texts(RecordedBox::Kind::Error),
              std::vector<QString>{QStringLiteral("File not found.")});
    interaction_.clearRecord();
    EXPECT_EQ(indicator()->text(), "1 error, 0 warnings");
    ASSERT_NE(openWithF5(), nullptr);
    ASSERT_EQ(rows().size(), 1);
    EXPECT_TRUE(rows()[0].startsWith(name + " | ")) << rows()[0].toStdString();
  }
}

// A note that holds a keyword is a kept line: its finding marks the notes box and jumps to
// that line of it, whether the check read the file on disk or the window as it stands.
TEST_F(RunCheckTest, AFindingOnAKeptLineMarksTheNotesBoxAndJumpsToItsLine) {
  startOn(ExampleFile() + "first note\r\nNext run: more NUMITNS\r\n");
  QPlainTextEdit* memo = main().misc().Memo1;
  const QColor plain = main().misc().Edit8.widget()->palette().color(QPalette::Text);
  const auto jumpToTheNote = [&] {
    ASSERT_NE(openWithF5(), nullptr);
    QTreeWidgetItem* row = rowStarting(QStringLiteral("Trenova reads this line as NUMITNS"));
    ASSERT_NE(row, nullptr);
    main().PageControl1->setCurrentIndex(0);
    main().Button1->setFocus();
    clickRow(row);
    QTest::keyClick(checkWindow()->findings(), Qt::Key_Return);
  };
  for (const int line : {1, 2}) {  // of the memo, from 0
    SCOPED_TRACE(line);
    EXPECT_NE(memo->palette().color(QPalette::Text), plain);
    EXPECT_EQ(main().annealing().Edit5.widget()->palette().color(QPalette::Text), plain)
        << "the note is no value of the field";
    jumpToTheNote();
    EXPECT_EQ(main().PageControl1->currentWidget()->objectName(), "TabSheet5");
    EXPECT_EQ(main().focusWidget(), memo);
    EXPECT_EQ(memo->textCursor().blockNumber(), line);
    EXPECT_EQ(memo->textCursor().block().text(), "Next run: more NUMITNS");
    // A line typed before the note moves it down; the window's check follows.
    if (line == 1) {
      awaitCheckAfter([&] {
        memo->moveCursor(QTextCursor::Start);
        QTest::keyClicks(memo, "new first");
        QTest::keyClick(memo, Qt::Key_Return);
      });
    }
  }
}

TEST_F(RunCheckTest, F5AndAClickOnTheIndicatorOpenTheOneRunCheckWindow) {
  startOn(ExampleFile());
  EXPECT_EQ(checkWindow(), nullptr) << "made on first use";
  RunCheckWindow* window = openWithF5();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(window->isWindow());
  EXPECT_FALSE(window->isModal());
  EXPECT_EQ(window->windowTitle(), "Run Check");
  EXPECT_EQ(window->summaryLabel()->text(), "No problems");
  EXPECT_EQ(window->runDirectoryLabel()->text(),
            "Run directory: " + QDir::toNativeSeparators(dir()));
  EXPECT_EQ(window->findings()->topLevelItemCount(), 0);

  window->close();
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(main().isVisible()) << "closing it leaves the program running";
  QTest::mouseClick(indicator(), Qt::LeftButton);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(main().findChildren<RunCheckWindow*>().size(), 1);
  // The main window still takes keys and clicks while it is open.
  type(main().problem().Edit11, "5");
  EXPECT_TRUE(main().ButtonSave->isEnabled());
}

TEST_F(RunCheckTest, TheListShowsEachFindingWithItsPlaceAndSeverity) {
  breakPlanningUnitFile();
  startOn(FileWithFindings());
  RunCheckWindow* window = openWithF5();
  ASSERT_NE(window, nullptr);
  // The boundary file's three lines of one unknown unit are one cause, one row with the count.
  EXPECT_EQ(indicator()->text(), "10 errors, 2 warnings") << rows().join('\n').toStdString();
  EXPECT_EQ(window->summaryLabel()->text(), indicator()->text());
  const QStringList shown = rows();
  ASSERT_GE(shown.size(), 3);
  EXPECT_EQ(shown[0],
            "input.dat:10 | BLM -1 is out of range: a negative boundary modifier rewards "
            "fragmentation, and Velmor's save refuses it. Make it 0 or more.");
  EXPECT_TRUE(shown.contains(
      "input/pu.dat:3 | The value 'x' of id is not an integer: Trenova stops the run at this "
      "line. Write an integer."))
      << shown.join('\n').toStdString();
  EXPECT_EQ(shown.filter(QRegularExpression("^input/bound\\.dat:")),
            QStringList{"input/bound.dat:2 | Planning unit 2 is not in input/pu.dat: Trenova stops "
                        "the run at this line. Add planning unit 2 to input/pu.dat or remove the "
                        "record. (and 2 more lines)"});
  EXPECT_EQ(shown.filter(QRegularExpression("^input\\.dat:58 \\| Trenova does not know 'NUMREPZ'"))
                .size(),
            1)
      << shown.join('\n').toStdString();
  // The severity icon of each row: errors and warnings apart.
  QTreeWidget* list = window->findings();
  const QImage error =
      list->style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(16).toImage();
  const QImage warning =
      list->style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(16).toImage();
  EXPECT_EQ(rowStarting("BLM -1")->icon(0).pixmap(16).toImage(), warning);
  EXPECT_EQ(rowStarting("PROP 2")->icon(0).pixmap(16).toImage(), error);
  EXPECT_EQ(rowStarting("Trenova does not know")->icon(0).pixmap(16).toImage(), warning);
  // A row may cut its message short; the chosen one is shown whole below the list.
  clickRow(rowStarting("PROP 2"));
  EXPECT_EQ(window->findingText()->text(),
            "input.dat:11: PROP 2 is out of range: the starting proportion of planning units is 0 "
            "to 1. Trenova runs with a value it cannot use as meant; choose 0 to 1.");
  EXPECT_TRUE(window->findingText()->wordWrap());
}

struct Jump {
  const char* finding;  // the start of its message
  const char* page;
  const char* control;
};

TEST_F(RunCheckTest, EnterOrADoubleClickOnAFindingShowsItsControlOnItsPage) {
  breakPlanningUnitFile();
  startOn(FileWithFindings());
  ASSERT_NE(openWithF5(), nullptr);

  const Jump jumps[] = {
      {"BLM -1", "TabSheet1", "Edit3"},
      {"ITIMPTYPE 7", "TabSheet2", "ComboBox4"},
      {"NUMITNS 0", "TabSheet3", "Edit5"},
      {"The value 'x' of id", "TabSheet6", "Edit15"},  // in pu.dat: the field that names it
      {"MISSLEVEL 2", "h", "Edit19"},
      {"THRESHPEN2 is set again", "TabSheet4", "Edit1"},
      {"PROP 2", "TabSheet5", "Edit8"},
      // Hidden while neither snapshot box is on: the box that shows it takes the focus.
      {"SAVESNAPFREQUENCY is set again", "h", "CheckBox19"},
  };
  bool byDoubleClick = false;
  for (const Jump& jump : jumps) {
    SCOPED_TRACE(jump.finding);
    main().PageControl1->setCurrentIndex(main().PageControl1->count() - 1);
    main().Button1->setFocus();
    QTreeWidgetItem* row = rowStarting(QString::fromUtf8(jump.finding));
    ASSERT_NE(row, nullptr);
    QTreeWidget* list = checkWindow()->findings();
    if (byDoubleClick) {
      // A person's double-click: a click, then the second press that the system makes a
      // double-click, and its release.
      clickRow(row);
      const QPoint at = list->visualItemRect(row).center();
      QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
      QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
    } else {
      clickRow(row);
      QTest::keyClick(list, Qt::Key_Return);
    }
    byDoubleClick = !byDoubleClick;
    EXPECT_EQ(main().PageControl1->currentWidget()->objectName(), jump.page);
    ASSERT_NE(main().focusWidget(), nullptr);
    EXPECT_EQ(main().focusWidget()->objectName(), jump.control);
  }

  // A keyword Velmor does not know stands on a kept line: the notes box shows it.
  main().PageControl1->setCurrentIndex(0);
  main().Button1->setFocus();
  clickRow(rowStarting("Trenova does not know"));
  QTest::keyClick(checkWindow()->findings(), Qt::Key_Enter);
  EXPECT_EQ(main().PageControl1->currentWidget()->objectName(), "TabSheet5");
  EXPECT_EQ(main().focusWidget(), main().misc().Memo1);
  EXPECT_EQ(main().misc().Memo1->textCursor().block().text(), "NUMREPZ 3");
}

TEST_F(RunCheckTest, AMarkedControlChangesItsTextColourOnlyAndLosesTheMarkWithTheFinding) {
  startOn(ExampleFile());
  QLineEdit* field = main().problem().Edit3.widget();
  const QRect place = field->geometry();
  const QString hint = field->toolTip();
  const QColor plain = field->palette().color(QPalette::Text);
  EXPECT_NE(plain, MarkColour(check::Severity::Warning));

  // Trenova runs a negative boundary modifier; only Velmor's save refuses it.
  awaitCheckAfter([&] { type(main().problem().Edit3, "-1"); });
  EXPECT_EQ(field->palette().color(QPalette::Text), MarkColour(check::Severity::Warning));
  EXPECT_EQ(field->geometry(), place);
  EXPECT_EQ(field->toolTip(), hint);
  EXPECT_EQ(field->text(), "-1");
  EXPECT_EQ(main().misc().Edit8.widget()->palette().color(QPalette::Text), plain)
      << "only the named";

  awaitCheckAfter([&] { type(main().problem().Edit3, "1"); });
  EXPECT_EQ(field->palette().color(QPalette::Text), plain);
  EXPECT_FALSE(field->testAttribute(Qt::WA_SetPalette)) << "its own palette back";
  EXPECT_EQ(field->geometry(), place);
  EXPECT_EQ(field->toolTip(), hint);
}

TEST_F(RunCheckTest, ATextThatASaveCouldNotConvertIsAFindingOnItsField) {
  startOn(ExampleFile());
  awaitCheckAfter([&] { type(main().annealing().Edit5, "12x"); });
  ASSERT_NE(openWithF5(), nullptr);
  EXPECT_EQ(rows(), QStringList{"input.dat | '12x' is not a valid integer value. Velmor cannot "
                                "save the file until the field holds a number."});
  EXPECT_EQ(main().annealing().Edit5.widget()->palette().color(QPalette::Text),
            MarkColour(check::Severity::Error));
  EXPECT_TRUE(interaction_.boxes().empty());
}

// The window's check works on a copy: the window's set and its Save state stay as they were.
TEST_F(RunCheckTest, EditsAreCheckedOnceTheyPauseAsTheFreeformWriterWouldWriteThem) {
  startOn(ExampleFile());
  QSignalSpy started(&runner(), &RunCheckRunner::started);
  awaitCheckAfter([&] {
    type(main().problem().Edit11, "0");
    EXPECT_EQ(started.count(), 0) << "not while typing";
  });
  EXPECT_EQ(started.count(), 1) << "one check for the whole entry";
  EXPECT_EQ(indicator()->text(), "1 error, 0 warnings");
  EXPECT_EQ(main().parameters().repeats, 10) << "the window's set is untouched";
  EXPECT_TRUE(main().ButtonSave->isEnabled());

  // The memo's lines are part of what a save writes.
  awaitCheckAfter([&] {
    reveal(main().misc().Memo1);
    main().misc().Memo1->setFocus();
    QTest::keyClicks(main().misc().Memo1, "NUMREPS 3");
  });
  ASSERT_NE(openWithF5(), nullptr);
  EXPECT_EQ(rows().filter(QStringLiteral("| NUMREPS is set again here (3)")).size(), 1)
      << rows().join('\n').toStdString();
}

// What follows a Ctrl-Z is written back, so the window's check sees it too.
TEST_F(RunCheckTest, TheWindowsCheckSeesTheLinesAfterACtrlZ) {
  startOn(ExampleFile() + "\x1a\r\nNUMREPS 3\r\n");
  awaitCheckAfter([&] { type(main().annealing().Edit5, "2000"); });
  ASSERT_NE(openWithF5(), nullptr);
  EXPECT_EQ(rows().filter(QStringLiteral("| NUMREPS is set again here (3)")).size(), 1)
      << rows().join('\n').toStdString();
}

TEST_F(RunCheckTest, ALoadChecksTheFileAsItIsOnDiskAndAsksNothing) {
  startOn(ExampleFile());
  // A keyword given twice: the window writes one line, the file has two.
  write(QStringLiteral("other.dat"), WithLine(ExampleFile(), "NUMREPS", "NUMREPS 10\r\nNUMREPS 0"));
  awaitCheckAfter([&] {
    interaction_.answerFileDialog(path("other.dat"));
    click(main().Button1);
  });
  EXPECT_TRUE(interaction_.boxes().empty()) << "a load never asks because of findings";
  EXPECT_EQ(main().problem().Edit11.text(), "10");
  ASSERT_NE(openWithF5(), nullptr);
  ASSERT_EQ(rows().size(), 2) << rows().join('\n').toStdString();
  EXPECT_TRUE(rows()[0].startsWith("other.dat:15 | NUMREPS is set again here (0)"))
      << rows()[0].toStdString();
  EXPECT_TRUE(rows()[1].startsWith("other.dat:15 | NUMREPS 0 is out of range"))
      << rows()[1].toStdString();

  // The window as it stands has the one line.
  awaitCheckAfter([&] { type(main().annealing().Edit5, "2000"); });
  EXPECT_EQ(rows(), QStringList());
}

TEST_F(RunCheckTest, ASaveAndCheckAgainProbeTheDirectoriesAnewEditsDoNot) {
  startOn(ExampleFile());
  ASSERT_TRUE(QDir(path("output")).removeRecursively());
  awaitCheckAfter([&] { type(main().annealing().Edit5, "2000"); });
  EXPECT_EQ(indicator()->text(), "No problems") << "the last probe of the same directories";

  awaitCheckAfter([&] { click(main().ButtonSave); });
  EXPECT_TRUE(interaction_.boxes().empty());
  EXPECT_EQ(read(path("input.dat")), WithLine(ExampleFile(), "NUMITNS", "NUMITNS 2000"));
  EXPECT_EQ(indicator()->text(), "1 error, 0 warnings");
  ASSERT_NE(openWithF5(), nullptr);
  ASSERT_EQ(rows().size(), 1);
  EXPECT_TRUE(
      rows()[0].startsWith("input.dat:46 | OUTPUTDIR 'output' names output/, which "
                           "does not exist"))
      << rows()[0].toStdString();

  ASSERT_TRUE(QDir(dir()).mkpath(QStringLiteral("output")));
  awaitCheckAfter([&] { click(checkWindow()->checkAgainButton()); });
  EXPECT_EQ(indicator()->text(), "No problems");
  EXPECT_EQ(rows(), QStringList());
}

TEST_F(RunCheckTest, EditingAValueReadsNoInputFileAgainUntilOneChanges) {
  startOn(ExampleFile());
  Gate& gate = holdFirstOpen();
  gate.release();
  awaitCheckAfter([&] { type(main().annealing().Edit5, "2000"); });
  EXPECT_TRUE(gate.opened().empty());

  // One more record: another size, so the files are read again.
  QFile units(path("input/pu.dat"));
  ASSERT_TRUE(units.open(QIODevice::Append));
  units.write("1000,1,0,0,0\n");
  units.close();
  awaitCheckAfter([&] { type(main().annealing().Edit5, "3000"); });
  EXPECT_EQ(gate.opened(),
            (std::vector<std::string>{"pu.dat", "spec.dat", "puvspr2.dat", "bound.dat"}));
}

TEST_F(RunCheckTest, ANewerCheckStopsAnOlderOneWhoseReportNeverShows) {
  startOn(ExampleFile());
  QFile::copy(path("input/pu.dat"), path("input/pu3.dat"));
  // pu2.dat has a record that does not read: its check would report an error.
  write(QStringLiteral("input/pu2.dat"), "id,cost,status\nx,1,0\n");
  Gate& gate = holdFirstOpen();
  QSignalSpy finished(&runner(), &RunCheckRunner::finished);

  type(main().input().Edit15, "pu2.dat");
  ASSERT_TRUE(QTest::qWaitFor([&] { return gate.holding(); }, kTimeout));
  EXPECT_EQ(indicator()->text(), kChecking);
  // The window goes on while that check is held.
  type(main().input().Edit15, "pu3.dat");
  ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() > 0; }, kTimeout));
  EXPECT_EQ(indicator()->text(), "No problems");

  gate.release();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !runner().anyThreadWorking(); }, kTimeout));
  QApplication::processEvents();
  EXPECT_EQ(finished.count(), 1) << "the older report is dropped";
  EXPECT_EQ(indicator()->text(), "No problems");
  // The older one stopped after the file it was held on.
  const std::vector<std::string> opened = gate.opened();
  EXPECT_EQ(std::count(opened.begin(), opened.end(), "pu2.dat"), 1);
  EXPECT_EQ(std::count(opened.begin(), opened.end(), "spec.dat"), 1) << "read by the newer only";
}

TEST_F(RunCheckTest, TheFirstCheckStartsOnlyOnceTheWindowIsShown) {
  write(QStringLiteral("input.dat"), ExampleFile());
  Tmain window(interaction_);
  QSignalSpy started(&window.runCheckRunner(), &RunCheckRunner::started);
  QApplication::processEvents();
  EXPECT_EQ(started.count(), 0);
  EXPECT_TRUE(window.findChildren<RunCheckWindow*>().isEmpty());
  window.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return started.count() > 0; }, kTimeout));
  EXPECT_EQ(started.count(), 1);
  EXPECT_TRUE(window.findChildren<RunCheckWindow*>().isEmpty()) << "still not made";
}

}  // namespace
}  // namespace velmor::test
