/*
 * Shows how far the runner's sweep has come and passes button clicks on. The panel keeps no sweep
 * state: refresh reads the runner afresh on construction and at each progressed or stopped signal.
 * Starting and resuming go out through Commands, while cancelling goes straight to the runner.
 * When the window turns to another sweep it has to call refresh itself, as nothing here notices
 * that.
 */
#include "editor/sweep_run/sweep_run_panel.h"

#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>

#include "editor/sweep_run/sweep_runner.h"
#include "ui/event_boundary.h"

namespace velmor {

// The runner and the boundary are held by reference and have to outlive the panel. The commands
// are called without a test for empty ones, so each must be set.
SweepRunPanel::SweepRunPanel(SweepRunner& runner, const EventBoundary& boundary, Commands commands,
                             QWidget* parent)
    : QWidget(parent), runner_(runner), commands_(std::move(commands)) {
  setObjectName(QStringLiteral("SweepRunPanel"));
  SweepProgress = new QProgressBar(this);
  SweepProgress->setObjectName(QStringLiteral("SweepProgress"));
  SweepProgress->setFormat(QStringLiteral("%v of %m runs"));
  SweepProgress->setTextVisible(true);
  ButtonRunSweep = new QPushButton(QStringLiteral("Run Sweep\u2026"), this);
  ButtonRunSweep->setObjectName(QStringLiteral("ButtonRunSweep"));
  ButtonRunSweep->setToolTip(QStringLiteral("Makes a sweep of the file and runs it here (F7)"));
  ButtonCancelSweep = new QPushButton(QStringLiteral("Cancel Sweep"), this);
  ButtonCancelSweep->setObjectName(QStringLiteral("ButtonCancelSweep"));
  ButtonCancelSweep->setToolTip(QStringLiteral("Ends the runs going and starts no more"));
  ButtonRunMissing = new QPushButton(QStringLiteral("Run Missing"), this);
  ButtonRunMissing->setObjectName(QStringLiteral("ButtonRunMissing"));
  ButtonRunMissing->setToolTip(
      QStringLiteral("Runs the chosen sweep's runs that are missing, cancelled or failed"));

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(SweepProgress, 1);
  layout->addWidget(ButtonRunSweep);
  layout->addWidget(ButtonCancelSweep);
  layout->addWidget(ButtonRunMissing);

  const auto entry = [&boundary](std::function<void()> handler) {
    return [&boundary, handler = std::move(handler)] { boundary.run(handler); };
  };
  connect(ButtonRunSweep, &QPushButton::clicked, this, entry([this] { commands_.runSweep(); }));
  connect(ButtonCancelSweep, &QPushButton::clicked, this, entry([this] { runner_.cancel(); }));
  connect(ButtonRunMissing, &QPushButton::clicked, this, entry([this] {
            // Asked for at the click, so it is the sweep shown at that moment; empty means there
            // is none to resume.
            const QString sweep = commands_.shownSweep();
            if (!sweep.isEmpty()) commands_.runMissing(sweep);
          }));
  // The runner also emits progressed when a sweep starts or is cancelled, so runEnded has to cope
  // with being called when no run has ended.
  connect(&runner_, &SweepRunner::progressed, this, [this] {
    refresh();
    commands_.runEnded();
  });
  connect(&runner_, &SweepRunner::stopped, this, [this] { refresh(); });
  refresh();
}

void SweepRunPanel::refresh() {
  // Before the first sweep the runner's directory is empty and would equal an empty shownSweep(),
  // so runs() is tested too. The paths are compared as text and must be spelled alike.
  SweepProgress->setVisible(runner_.runs() > 0 && runner_.sweepDir() == commands_.shownSweep());
  // With 12 runs and 3 ended the bar reads "3 of 12 runs"; cancelled runs are not counted as
  // ended.
  SweepProgress->setRange(0, static_cast<int>(runner_.runs()));
  SweepProgress->setValue(static_cast<int>(runner_.runsEnded()));
  ButtonRunSweep->setEnabled(!runner_.isRunning());
  ButtonCancelSweep->setEnabled(runner_.isRunning());
  ButtonRunMissing->setEnabled(!runner_.isRunning());
}

}  // namespace velmor
