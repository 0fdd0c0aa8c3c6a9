#include "editor/run_check_runner.h"

#include <QThread>
#include <algorithm>

namespace velmor {
namespace {

// A large input file is read on every core the program may use but one, which the window
// keeps; beyond four threads the read gets no faster, and the window would share its core.
unsigned ReadThreads() {
  return static_cast<unsigned>(std::clamp(QThread::idealThreadCount() - 1, 1, 4));
}

}  // namespace

RunCheckRunner::RunCheckRunner(QObject* parent) : QObject(parent), readThreads_(ReadThreads()) {}

RunCheckRunner::~RunCheckRunner() {
  for (Run& run : runs_) run.thread.request_stop();
  cache_.StopReading();
  runs_.clear();  // each thread ends at its next look at its stop
}

void RunCheckRunner::start(check::CheckJob job) {
  joinFinished();
  for (Run& run : runs_) run.thread.request_stop();
  const std::uint64_t generation = ++generation_;
  running_ = true;

  check::CheckControl control;
  control.threads = readThreads_;
  control.beforeOpen = beforeOpen_;
  auto done = std::make_shared<std::atomic<bool>>(false);
  std::jthread thread([this, generation, done, control = std::move(control),
                       job = std::move(job)](std::stop_token stop) mutable {
    control.stop = std::move(stop);
    try {
      auto report =
          std::make_shared<check::CheckReport>(check::RunCheckJob(std::move(job), cache_, control));
      // Queued to this object, which outlives the thread: the destructor joins it first.
      QMetaObject::invokeMethod(
          this, [this, generation, report] { deliver(generation, report); }, Qt::QueuedConnection);
    } catch (...) {
      // Out of memory while reporting: this run tells nothing, the next one will.
    }
    done->store(true);
  });
  runs_.push_back({std::move(thread), std::move(done)});
  emit started();
}

bool RunCheckRunner::anyThreadWorking() const {
  return std::any_of(runs_.begin(), runs_.end(), [](const Run& run) { return !run.done->load(); });
}

void RunCheckRunner::forget() {
  cache_.Forget();
}

void RunCheckRunner::setBeforeOpen(std::function<void(const std::filesystem::path&)> hook) {
  beforeOpen_ = std::move(hook);
}

void RunCheckRunner::deliver(std::uint64_t generation,
                             const std::shared_ptr<check::CheckReport>& report) {
  joinFinished();
  if (generation != generation_ || report->cancelled) return;
  running_ = false;
  report_ = std::move(*report);
  emit finished();
}

// Only threads that have finished their work: joining them takes no time.
void RunCheckRunner::joinFinished() {
  std::erase_if(runs_, [](const Run& run) { return run.done->load(); });
}

}  // namespace velmor
