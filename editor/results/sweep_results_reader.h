#pragma once

#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "editor/results/sweep_results_view.h"

namespace velmor {

// Reads a sweep's results on a thread of its own and hands them back on the window's thread,
// one read at a time: a read asked for while one is at work follows it, and only the newest
// such request is kept. The window never waits for a read; only the destruction does.
class SweepResultsReader : public QObject {
  Q_OBJECT

 public:
  using ReadFunction = std::function<SweepResultsView(const QString& dir)>;
  explicit SweepResultsReader(ReadFunction read, QObject* parent = nullptr);
  ~SweepResultsReader() override;

  // Returns at once.
  void read(const QString& dir);
  bool isReading() const { return reading_.has_value(); }
  // How long the latest read delivered took.
  std::chrono::milliseconds lastReadTime() const { return lastReadTime_; }

 signals:
  void finished(const QString& dir, const SweepResultsView& view);

 private:
  void start(const QString& dir);
  void deliver(const QString& dir, const std::shared_ptr<SweepResultsView>& view,
               std::chrono::milliseconds took);

  ReadFunction read_;
  std::jthread thread_;
  std::optional<QString> reading_;
  std::optional<QString> next_;
  std::chrono::milliseconds lastReadTime_{0};
};

}  // namespace velmor
