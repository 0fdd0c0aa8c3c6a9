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
    auto view = std::make_shared<SweepResultsView>();
    try {
      *view = read_(dir);
    } catch (const std::exception& error) {
      view->failure = QString::fromStdString(error.what());
    }
    // Queued to this object, which outlives the thread: the destructor joins it first.
    QMetaObject::invokeMethod(
        this, [this, dir, view] { deliver(dir, view); }, Qt::QueuedConnection);
  });
}

void SweepResultsReader::deliver(const QString& dir,
                                 const std::shared_ptr<SweepResultsView>& view) {
  reading_.reset();
  if (next_) {
    const QString next = *next_;
    next_.reset();
    start(next);
    if (next != dir) return;  // another sweep was chosen meanwhile: this one is not shown
  }
  emit finished(dir, *view);
}

}  // namespace velmor
