#pragma once

#include <QObject>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "check/check_cache.h"
#include "check/check_job.h"
#include "check/run_check.h"

namespace velmor {

// Runs the window's run checks, each on a thread of its own, and hands the latest report back
// on the window's thread. A newer run stops the older ones; an older run that is still
// finishing is left to finish, and its report is dropped. The window never waits for a run:
// only the destruction does, after stopping every run.
class RunCheckRunner : public QObject {
  Q_OBJECT

 public:
  explicit RunCheckRunner(QObject* parent = nullptr);
  ~RunCheckRunner() override;

  // Returns at once.
  void start(check::CheckJob job);
  // The next run reads the input files and probes the directories anew.
  void forget();
  // Whether the report of the latest run is still to come.
  bool isRunning() const { return running_; }
  // Whether any run's thread is still at work: the latest, or an older one finishing.
  bool anyThreadWorking() const;
  // The latest run's report, once finished() has told it.
  const check::CheckReport& report() const { return report_; }

  // Called on a run's thread just before it opens each input file: a seam for tests.
  void setBeforeOpen(std::function<void(const std::filesystem::path&)> hook);

 signals:
  void started();
  void finished();

 private:
  struct Run {
    std::jthread thread;
    std::shared_ptr<std::atomic<bool>> done;
  };
  void deliver(std::uint64_t generation, const std::shared_ptr<check::CheckReport>& report);
  void joinFinished();

  check::CheckCache cache_;
  std::vector<Run> runs_;
  std::uint64_t generation_ = 0;
  bool running_ = false;
  check::CheckReport report_;
  std::function<void(const std::filesystem::path&)> beforeOpen_;
  unsigned readThreads_;
};

}  // namespace velmor
