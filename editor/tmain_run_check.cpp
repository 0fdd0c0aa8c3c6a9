#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextCursor>
#include <algorithm>

#include "check/parameter_file_check.h"
#include "editor/controls/kept_lines_memo.h"
#include "editor/run_check_indicator.h"
#include "editor/run_check_state.h"
#include "editor/run_check_window.h"
#include "editor/tmain.h"
#include "params/freeform_file.h"
#include "sweep/run_directory.h"
#include "ui/core_file_name.h"

namespace velmor {
namespace {

// How long the edits must pause before the window as it stands is checked.
constexpr int kEditPauseMilliseconds = 400;

// Where Trenova runs the file: a file of a sweep where the sweep's manifest says (its base's
// directory, say), any other in the directory Velmor works in. Empty for the latter.
QString RunDirectoryOfSweepFile(const QString& filename) {
  const std::optional<std::string> dir =
      sweep::RunDirectoryOfFile(CoreFileName(filename), std::nullopt);
  return dir ? FromCoreFileName(*dir) : QString();
}

// The parameter file as the findings name it: from the run directory when it lies there.
std::string NameForFindings(const QString& filename, const QDir& runDirectory) {
  const QString relative = runDirectory.relativeFilePath(filename);
  const bool below = !relative.startsWith(QLatin1String("..")) && !QDir::isAbsolutePath(relative);
  return CoreFileName(QDir::toNativeSeparators(below ? relative : filename));
}

// The check of `filename`, run where Trenova runs it.
check::CheckJob JobFor(const QString& filename, FileStyle style) {
  check::CheckJob job;
  job.request.style = style;
  const QString runDirectory = RunDirectoryOfSweepFile(filename);
  if (!runDirectory.isEmpty()) job.request.runDir = FileSystemPath(runDirectory);
  job.request.parameterFile =
      NameForFindings(filename, runDirectory.isEmpty() ? QDir::current() : QDir(runDirectory));
  return job;
}

// A check replaces the one pending after the edits and any still running.
void Start(RunCheckState& state, check::CheckJob job, bool onDisk,
           std::vector<std::uint64_t> memoLines) {
  state.lastOnDisk = onDisk;
  state.checkedFile = job.request.parameterFile;
  state.memoLines = std::move(memoLines);
  state.editPause.stop();
  state.runDirectory =
      job.request.runDir == "." ? QDir::currentPath() : FromFileSystemPath(job.request.runDir);
  state.indicator->showChecking();
  if (state.window) state.window->showChecking();
  state.runner.start(std::move(job));
}

}  // namespace

void Tmain::buildRunCheck() {
  runCheck_ = std::make_unique<RunCheckState>();
  RunCheckState& state = *runCheck_;
  state.indicator = new RunCheckIndicator(StatusBar1);
  StatusBar1->addPermanentWidget(state.indicator);
  state.editPause.setSingleShot(true);
  state.editPause.setInterval(kEditPauseMilliseconds);

  const auto entry = [this](void (Tmain::*command)()) {
    return [this, command] { boundary_.run([this, command] { (this->*command)(); }); };
  };
  connect(&state.editPause, &QTimer::timeout, this,
          [this] { boundary_.run([this] { startWindowCheck(false); }); });
  // The memo has no rule of its own, yet its lines are part of what a save writes.
  connect(misc_->Memo1, &QPlainTextEdit::textChanged, this, [this] { checkWindowSoon(); });
  connect(&state.runner, &RunCheckRunner::finished, this, [this] { showCheckReport(); });
  connect(state.indicator, &QToolButton::clicked, this, entry(&Tmain::showRunCheckWindow));
  connect(this, &Tmain::runCheckWindowRequested, this, entry(&Tmain::showRunCheckWindow));
}

RunCheckRunner& Tmain::runCheckRunner() {
  return runCheck_->runner;
}

void Tmain::checkFileOnDisk() {
  RunCheckState& state = *runCheck_;
  if (state.diskCheckDue) return;
  state.diskCheckDue = true;
  state.editPause.stop();
  // Also when the command fails part-way: the file on disk is what Trenova would read.
  QTimer::singleShot(0, this, [this] {
    runCheck_->diskCheckDue = false;
    boundary_.run([this] { startDiskCheck(true); });
  });
}

void Tmain::checkWindowSoon() {
  if (!runCheck_ || !shown_ || runCheck_->diskCheckDue) return;
  runCheck_->editPause.start();
}

void Tmain::startDiskCheck(bool probeDirectories) {
  RunCheckState& state = *runCheck_;
  check::CheckJob job = JobFor(filename, fileStyle());
  job.diskFile = CoreFileName(filename);
  job.probeDirectories = probeDirectories;
  Start(state, std::move(job), true, state.memoLinesOnDisk);
}

// The lines the freeform writer would write for the window as it stands, from a copy of its
// set: the window's own set and its unsaved-changes state stay as they are.
void Tmain::startWindowCheck(bool probeDirectories) {
  RunCheckState& state = *runCheck_;
  const FileStyle style = fileStyle();
  check::CheckJob job = JobFor(filename, style);
  job.probeDirectories = probeDirectories;

  TRunParameters set = params_;
  const ThresholdValues threshold =
      GatherInto(set, style, [&](const FieldBinding& field, const ConversionError& why) {
        check::Finding refused;
        refused.keyword = field.field->keyword;
        refused.severity = check::Severity::Error;
        refused.code = check::Code::ValueMisread;
        refused.file = job.request.parameterFile;
        refused.concerns = refused.keyword;
        refused.message = FailureText(why.what()) +
                          " Velmor cannot save the file until the field holds a number.";
        job.unconverted.push_back(std::move(refused));
      });
  set.costthresh = threshold.costthresh;
  set.tpf1 = threshold.tpf1;
  set.tpf2 = threshold.tpf2;
  // Velmor reads up to the Ctrl-Z before the kept tail; Trenova reads the tail too.
  check::ParameterText text = check::SplitParameterText(FreeformFileText(
      set, threshold, keptLines_.bytes(*misc_->Memo1), input_->CheckBox13.isChecked(),
      input_->CheckBox12.isChecked(),
      style == FileStyle::Freeform ? std::string_view(tail_) : std::string_view()));
  job.request.lines = std::move(text.lines);
  job.request.beyond = std::move(text.beyond);
  job.request.params = std::move(set);

  Start(state, std::move(job), false, memoLinesAsWritten());
}

void Tmain::checkAgain() {
  RunCheckState& state = *runCheck_;
  state.runner.forget();
  if (state.lastOnDisk)
    startDiskCheck(true);
  else
    startWindowCheck(true);
}

void Tmain::showCheckReport() {
  RunCheckState& state = *runCheck_;
  const check::CheckReport& report = state.runner.report();
  state.indicator->showTally(report.tally);
  std::vector<ControlMarks::Mark> marks;
  for (const check::Finding& finding : report.findings) {
    if (memoLineOf(finding))
      marks.push_back({misc_->Memo1, finding.severity});
    else if (const FieldBinding* binding = FindBinding(bindings_, finding.concerns))
      marks.push_back({BoundWidget(*binding), finding.severity});
  }
  state.marks.show(marks);
  if (state.window) state.window->showReport(report, state.runDirectory);
}

void Tmain::showRunCheckWindow() {
  RunCheckState& state = *runCheck_;
  if (!state.window) {
    state.window = new RunCheckWindow(this);
    connect(state.window, &RunCheckWindow::checkAgainClicked, this,
            [this] { boundary_.run([this] { checkAgain(); }); });
    connect(state.window, &RunCheckWindow::findingChosen, this,
            [this](const check::Finding& finding) {
              boundary_.run([this, &finding] { showFindingControl(finding); });
            });
    if (state.runner.isRunning())
      state.window->showChecking();
    else
      state.window->showReport(state.runner.report(), state.runDirectory);
  }
  state.window->show();
  state.window->raise();
  state.window->activateWindow();
}

// The finding's control on its page, with the focus; while it cannot take the focus, the box
// that enables or shows it. A finding on a line of the memo puts the memo's cursor there.
void Tmain::showFindingControl(const check::Finding& finding) {
  QWidget* target = nullptr;
  if (const std::optional<std::size_t> line = memoLineOf(finding)) {
    QPlainTextEdit* memo = misc_->Memo1;
    const QString text = MemoText(*memo);
    int at = 0;
    for (std::size_t before = 0; before < *line; ++before) {
      const int end = text.indexOf(QLatin1Char('\n'), at);
      if (end < 0) return;  // the memo has changed since; its own check follows
      at = end + 1;
    }
    QTextCursor cursor(memo->document());
    cursor.setPosition(at);
    memo->setTextCursor(cursor);
    memo->ensureCursorVisible();
    target = memo;
  } else if (const FieldBinding* binding = FindBinding(bindings_, finding.concerns)) {
    target = FocusableControl(*binding);
  }
  if (target == nullptr) return;
  for (int page = 0; page < PageControl1->count(); ++page) {
    if (PageControl1->widget(page)->isAncestorOf(target)) PageControl1->setCurrentIndex(page);
  }
  raise();
  activateWindow();
  target->setFocus(Qt::OtherFocusReason);
}

}  // namespace velmor
