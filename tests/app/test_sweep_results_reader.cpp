// The Sweep Results window's reader: a sweep read again reads nothing when none of its folders
// changed since the read before, and only the runs whose files changed when some did; a file's
// sweeps are listed off the window's thread.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "editor/results/sweep_results_reader.h"
#include "tests/support/blm_sweep.h"
#include "tests/support/scratch_files.h"

namespace velmor::test {
namespace {

constexpr int kPatience = 30000;

TEST(SweepResultsReaderPolls, ReadAgainOnlyWhenAFileOfTheSweepChanged) {
  ScratchDir scratch;
  const BlmSweep sweep = MakeBlmSweep(scratch.path().string(), {"1", "10"});
  WriteRunSummary(sweep, 0, 1000, 700);
  // Written a while ago: a file written in the last moments is read again whatever its stamp.
  const auto before = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(1);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(scratch.path()))
    std::filesystem::last_write_time(entry.path(), before);
  std::atomic<int> reads = 0;
  std::atomic<std::size_t> runsRead = 0;
  std::atomic<bool> offTheWindowsThread = true;
  const std::thread::id windows = std::this_thread::get_id();
  SweepResultsReader reader([&](const QString& dir, sweep::RunReadCache& cache) {
    ++reads;
    if (std::this_thread::get_id() == windows) offTheWindowsThread = false;
    SweepResultsView view = ReadSweepView(dir, std::nullopt, &cache);
    runsRead = cache.runsRead();
    return view;
  });
  QSignalSpy finished(&reader, &SweepResultsReader::finished);
  QSignalSpy unchanged(&reader, &SweepResultsReader::unchanged);
  const QString dir = QString::fromStdString(sweep.sweep);
  const auto poll = [&] {
    const auto before = finished.count() + unchanged.count();
    reader.read(dir);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return finished.count() + unchanged.count() > before; }, kPatience));
  };
  // The first read finds the folders, the second stamps them, the rest find them as they were.
  for (int i = 0; i < 4; ++i) ASSERT_NO_FATAL_FAILURE(poll());
  EXPECT_LE(reads, 2);
  EXPECT_EQ(unchanged.count(), 4 - reads);
  const int readsBefore = reads;

  // The run with a new summary is read; the other is taken as it was.
  WriteRunSummary(sweep, 1, 1100, 300);
  ASSERT_NO_FATAL_FAILURE(poll());
  EXPECT_EQ(reads, readsBefore + 1);
  EXPECT_EQ(runsRead, 1u);
  EXPECT_EQ(finished.last().at(1).value<SweepResultsView>().runsWithResults, 2u);
  EXPECT_TRUE(offTheWindowsThread);

  QSignalSpy listed(&reader, &SweepResultsReader::listed);
  reader.list(QString::fromStdString(sweep.directory + "/input.dat"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return listed.count() == 1; }, kPatience));
  const auto sweeps = listed.front().at(1).value<std::vector<ListedSweep>>();
  ASSERT_EQ(sweeps.size(), 1u);
  EXPECT_EQ(sweeps[0].dir, dir);
  EXPECT_TRUE(sweeps[0].damage.isEmpty());
}

}  // namespace
}  // namespace velmor::test
