#include "editor/results/sweep_results_reader.h"

#include <exception>

namespace velmor {

SweepResultsReader::SweepResultsReader(ReadFunction read, QObject* parent)
    : QObject(parent), read_(std::move(read)) {}

SweepResultsReader::~SweepResultsReader() = default;  // the thread is joined first

void SweepResultsReader::read(const QString& dir) {
  if (reading_) {
    next_ = dir;
    return;
  }
  start(dir);
}

void SweepResultsReader::start(const QString& dir) {
  reading_ = dir;
  if (thread_.joinable()) thread_.join();  // it has delivered: only its end is left
  thread_ = std::jthread([this, dir] {
    const auto start = std::chrono::steady_clock::now();
    auto view = std::make_shared<SweepResultsView>();
    try {
      *view = read_(dir);
    } catch (const std::exception& error) {
      view->failure = QString::fromStdString(error.what());
    }
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    // Queued to this object, which outlives the thread: the destructor joins it first.
    QMetaObject::invokeMethod(
        this, [this, dir, view, took] { deliver(dir, view, took); }, Qt::QueuedConnection);
  });
}

void SweepResultsReader::deliver(const QString& dir, const std::shared_ptr<SweepResultsView>& view,
                                 std::chrono::milliseconds took) {
  reading_.reset();
  lastReadTime_ = took;
  if (next_) {
    const QString next = *next_;
    next_.reset();
    start(next);
    if (next != dir) return;  // another sweep was chosen meanwhile: this one is not shown
  }
  emit finished(dir, *view);
}

}  // namespace velmor
