/*
 * Starts a parameter sweep from the window's file and runs it in the background of the editor. The
 * dialog's start button leads to startSweep, which settles unsaved changes, checks the file on
 * disk, asks before replacing results, makes the sweep's folder and hands its runs to the one
 * SweepRunner of the window. Runs of an existing sweep that lack results go to the same runner
 * through runMissingOf, without a new check or folder. Both paths turn back while the runner is
 * busy, and closing the window asks it too.
 */
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QStringList>
#include <thread>

#include <QLineEdit>
#include <QPushButton>

#include "check/check_cache.h"
#include "check/check_job.h"
#include "editor/results/sweep_results_window.h"
#include "editor/sweep_run/sweep_run_dialog.h"
#include "editor/sweep_run/sweep_runner.h"
#include "editor/sweep_run/trenova_program.h"
#include "editor/tmain.h"
#include "sweep/earlier_results.h"
#include "sweep/request_error.h"
#include "sweep/sweep_failure.h"
#include "sweep/sweep_manifest.h"
#include "sweep/sweep_runs.h"
#include "ui/core_file_name.h"

namespace velmor {
namespace {

const QString kSaveQuestion =
    QStringLiteral("Save the changes before the sweep? The sweep starts from the file as saved.");
const QString kRunsGoingQuestion =
    QStringLiteral("Runs of the sweep are still going. Stop them and exit?");

// The errors the run check finds in the file on disk, run where the sweep's runs run. Large
// input files take a while: the check runs on a thread of its own and the window goes on
// painting, taking no input meanwhile.
std::uint64_t CheckErrors(const QString& file, FileStyle style) {
  check::CheckJob job;
  job.request.style = style;
  // The file's own folder is the run directory, so the parameter file is named without a path: for
  // /a/b/in.dat the check runs in /a/b on in.dat.
  job.request.runDir = FileSystemPath(QFileInfo(file).absolutePath());
  job.request.parameterFile = CoreFileName(QFileInfo(file).fileName());
  job.diskFile = CoreFileName(file);
  std::uint64_t errors = 0;
  QEventLoop wait;
  // A failure of the check is one of its findings: nothing crosses the thread.
  std::jthread worker([&] {
    check::CheckCache cache;
    errors = check::RunCheckJob(std::move(job), cache, {}).tally.errors;
    // Queued, because a direct quit() that came before exec() would be lost and the wait would not
    // end. It is posted after `errors` is written, so the value is ready when the loop returns.
    QMetaObject::invokeMethod(&wait, &QEventLoop::quit, Qt::QueuedConnection);
  });
  wait.exec(QEventLoop::ExcludeUserInputEvents);
  return errors;
}

// How many runs of the sweep in `dir` have results; none when it holds no sweep that reads.
std::size_t RunsWithResults(const std::string& dir, const std::string& baseOutputDir) {
  try {
    return sweep::SweepRunsWithSummaries(dir, baseOutputDir).withResults;
  } catch (const std::exception&) {
    return 0;  // the sweep says why when it is made
  }
}

}  // namespace

SweepRunner& Tmain::sweepRunner() {
  // Made at first use; mayStopSweepRuns tests the pointer itself, so that closing a window that
  // ran no sweep makes none.
  if (!sweepRunner_) sweepRunner_ = std::make_unique<SweepRunner>(interaction_, boundary_);
  return *sweepRunner_;
}

void Tmain::showSweepRunDialog() {
  SweepRunDialog dialog(interaction_, boundary_, this);
  const bool onDisk = QFileInfo(filename).isFile();
  dialog.prepare(filename, onDisk && !sweepRunner().isRunning(),
                 FindTrenovaProgram(onDisk ? sweep::LatestSweepProgram(FileSystemPath(filename))
                                           : std::nullopt));
  // Capturing the dialog by reference holds because runModal below keeps this frame alive while
  // the button can be clicked. A start that is refused leaves the dialog open with its entries.
  connect(dialog.ButtonStartSweep, &QPushButton::clicked, &dialog, [this, &dialog] {
    boundary_.run([this, &dialog] {
      if (startSweep(dialog)) dialog.accept();
    });
  });
  interaction_.runModal(dialog);
}

// True only once the runs have been handed to the runner; each refusal or cancelled question
// before that returns false.
bool Tmain::startSweep(SweepRunDialog& dialog) {
  if (sweepRunner().isRunning()) return false;
  dialog.showMessage({});
  if (fileStyle() == FileStyle::Formatted) {
    interaction_.messageBox(QStringLiteral("Trenova 4 cannot read the formatted style."));
    return false;
  }
  if (hasUnsavedChanges()) {
    const Interaction::Answer save = interaction_.questionBox(kSaveQuestion);
    if (save == Interaction::Answer::Cancel) return false;
    if (save == Interaction::Answer::Yes) {
      ButtonSaveClick();
      // The save command returns nothing, so its outcome is read from the unsaved-changes state,
      // which is cleared only after a write. Answering No goes on with the file as it is on disk.
      if (hasUnsavedChanges()) return false;  // the save did not happen
    }
  }
  if (dialog.SweepProgram->text().trimmed().isEmpty() && !dialog.browseProgram()) return false;
  sweep::SweepRequest request = dialog.request();
  // Taken after the save, which may have gone through Save As and changed `filename`.
  request.base = CoreFileName(filename);
  request.style = FileStyle::Freeform;

  if (const std::uint64_t errors = CheckErrors(filename, request.style)) {
    if (!interaction_.confirmBox(
            QStringLiteral("The run check found %1 errors. Start the sweep anyway?").arg(errors)))
      return false;
  }
  const std::string dir = request.out.value_or(sweep::DefaultSweepDirectory(request.base));
  if (const std::size_t results = RunsWithResults(dir, parameters().outdir)) {
    if (!interaction_.confirmBox(QStringLiteral("Replace the sweep in %1 (%2 runs have results)?")
                                     .arg(QDir::toNativeSeparators(FromCoreFileName(dir)))
                                     .arg(results)))
      return false;
    // Set only after a yes. With 0 results no question is asked and the flag stays as the dialog
    // gave it.
    request.replace = true;
  }

  QStringList notes;
  sweep::SweepMade made;
  try {
    made = sweep::MakeSweep(
        request, [&notes](const std::string& line) { notes << QString::fromStdString(line); });
  } catch (const sweep::SweepRefusal& refusal) {
    dialog.showMessage(QString::fromStdString(refusal.what()));
    return false;
  } catch (const sweep::RequestError& refusal) {
    dialog.showMessage(QString::fromStdString(refusal.what()));
    return false;
  }
  // Resolved only now, since canonicalFilePath() gives an empty string for a folder that does not
  // exist yet.
  const QString sweepDir = QFileInfo(FromCoreFileName(made.shownDir)).canonicalFilePath();
  sweepRunner().start(sweepDir, sweep::RunsToStart(CoreFileName(sweepDir)),
                      FromCoreFileName(request.program), dialog.jobs());
  // Comes before chooseSweep because it creates the results window when there is none.
  showSweepResultsWindow();
  // The list comes from the reading thread.
  sweepResults_->chooseSweep(sweepDir);
  // Shown last, so that the box does not hold up the start of the runs.
  if (!notes.isEmpty()) interaction_.messageBox(notes.join(QLatin1Char('\n')));
  return true;
}

void Tmain::runMissingOf(const QString& sweepDir) {
  if (sweepRunner().isRunning()) return;
  const sweep::SweepManifest manifest = sweep::ReadSweepManifest(CoreFileName(sweepDir));
  const QString program = FindTrenovaProgram(manifest.program);
  if (program.isEmpty()) {
    interaction_.messageBox(
        QStringLiteral("No Trenova program is known for this sweep: set TRENOVA, or run the "
                       "sweep again from Run Sweep."));
    return;
  }
  const sweep::SweepRuns runs = sweep::RunsToStart(CoreFileName(sweepDir));
  if (runs.toStart.empty()) {
    interaction_.messageBox(QStringLiteral("No run of the sweep is missing, cancelled or failed."));
    return;
  }
  // A sweep's folder may come from elsewhere: the program its manifest names runs only once the
  // user has seen it.
  if (qEnvironmentVariableIsEmpty("TRENOVA") &&
      !interaction_.confirmBox(QStringLiteral("Start %1 runs with %2, the program the sweep "
                                              "records?")
                                   .arg(runs.toStart.size())
                                   .arg(program)))
    return;
  // No dialog asked for a number of jobs here, so the default is used.
  sweepRunner().start(sweepDir, runs, program, DefaultSweepJobs());
}

// False keeps the window open; the runs are stopped only after a yes.
bool Tmain::mayStopSweepRuns() {
  if (!sweepRunner_ || !sweepRunner_->isRunning()) return true;
  if (!interaction_.confirmBox(kRunsGoingQuestion)) return false;
  sweepRunner_->stopNow();
  return true;
}

}  // namespace velmor
