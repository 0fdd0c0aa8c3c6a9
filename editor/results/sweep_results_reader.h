#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "editor/results/sweep_results_view.h"
#include "sweep/run_read_cache.h"

namespace velmor {

// A sweep of the file being edited, as the window lists it.
struct ListedSweep {
  QString dir;     // absolute
  QString damage;  // why its manifest does not read; empty when it reads
};

// Lists a file's sweeps and reads a sweep's results on a thread of its own, and hands them back
// on the window's thread, one job at a time: a job asked for while one is at work follows it,
// and of each kind only the newest such request is kept. A read of the sweep read last whose
// folders have not changed since reads no file and says so; one whose folders changed reads
// only the runs whose files changed. The window never waits for a job;
// only the destruction does.
class SweepResultsReader : public QObject {
  Q_OBJECT

 public:
  // Reads the sweep in `dir`, taking from `cache` the runs whose files did not change.
  using ReadFunction =
      std::function<SweepResultsView(const QString& dir, sweep::RunReadCache& cache)>;
  explicit SweepResultsReader(ReadFunction read, QObject* parent = nullptr);
  ~SweepResultsReader() override;

  // Each returns at once.
  void list(const QString& parameterFile);
  void read(const QString& dir);
  bool isReading() const { return working_; }
  // How long the latest read took, or the look that found nothing changed.
  std::chrono::milliseconds lastReadTime() const { return lastReadTime_; }

 signals:
  void listed(const QString& parameterFile, const std::vector<ListedSweep>& sweeps);
  void finished(const QString& dir, const SweepResultsView& view);
  void unchanged(const QString& dir);

 private:
  void startNext();
  void startList(const QString& parameterFile);
  void startRead(const QString& dir);
  // Runs `work` on the thread; what it returns runs on this object's thread after it.
  void startJob(std::function<std::function<void()>()> work);

  ReadFunction read_;
  std::jthread thread_;
  bool working_ = false;
  std::optional<QString> nextList_;
  std::optional<QString> nextRead_;
  std::chrono::milliseconds lastReadTime_{0};
  // The sweep read last, the folders it took its files from and their stamp then; touched only
  // on the thread.
  QString stampedDir_;
  std::vector<QString> stampedFolders_;
  QByteArray stamp_;
  sweep::RunReadCache cache_;
};

}  // namespace velmor
