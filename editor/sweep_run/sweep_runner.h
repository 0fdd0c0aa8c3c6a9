#pragma once

#include <QObject>
#include <QString>
#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

#include "sweep/sweep_runs.h"
#include "ui/event_boundary.h"

class QProcess;

namespace velmor {

// Runs a sweep's runs on this machine, as its job lines would but with no shell: each is the
// program started directly in the run directory on its file (relative to it), with
// OMP_NUM_THREADS=1 unless the environment sets it, its screen output in LOGSTEM.log and how it
// ended in LOGSTEM.status ("exit N", "signal N", or "cancelled" when cancelled here), so many at
// a time. It belongs to the main window and outlives the Sweep Results window. One sweep at a
// time; the window never waits for a run.
class SweepRunner : public QObject {
  Q_OBJECT

 public:
  SweepRunner(Interaction& interaction, const EventBoundary& boundary, QObject* parent = nullptr);
  // Ends the runs still going, as cancel() does, and waits for them.
  ~SweepRunner() override;

  // Starts the runs of `runs` (of the sweep in `sweepDir`) with `program`, `jobs` at a time.
  // A program that cannot be started is one error box and stops the sweep.
  void start(const QString& sweepDir, const sweep::SweepRuns& runs, const QString& program,
             int jobs);
  // Ends this sweep's own processes by their ids, marks their runs cancelled and starts no
  // more. Returns at once; stopped() follows once they have ended.
  void cancel();
  // cancel(), and waits until every run has ended.
  void stopNow();

  bool isRunning() const { return !going_.empty(); }
  // The sweep started last, and how many of its runs have results or have ended here since
  // (cancelled ones aside), of all.
  const QString& sweepDir() const { return sweepDir_; }
  std::size_t runsEnded() const { return ended_; }
  std::size_t runs() const { return runs_; }
  // The ids of the processes going.
  std::vector<qint64> processIds() const;

 signals:
  // A run started or ended.
  void progressed();
  // The last run going ended: the sweep is over, or stopped.
  void stopped();

 private:
  struct Going {
    QProcess* process;
    QString logStem;
    bool cancelled = false;
  };

  void startMore();
  std::optional<Going> take(QProcess* process);
  void ended(QProcess* process);
  void failedToStart(QProcess* process);

  Interaction& interaction_;
  const EventBoundary& boundary_;
  QString sweepDir_;
  QString runDirectory_;
  QString program_;
  int jobs_ = 1;
  std::size_t runs_ = 0;
  std::size_t ended_ = 0;
  bool startFailed_ = false;
  std::deque<sweep::RunStart> queued_;
  std::vector<Going> going_;
};

}  // namespace velmor
