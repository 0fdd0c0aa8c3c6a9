// The window while a sweep's runs start and end: how long the event loop stalls at most.
//
// The main window with its Sweep Results window open runs a sweep of the example's eight BLM
// values with the stand-in for Trenova, eight at a time, so that eight processes start at once,
// write their outputs and end while the window reads each run's results as it ends. A timer
// ticking every 5 ms records the longest gap between its ticks, from the start until the last
// run has ended and the window has read it (Start's own work, making the sweep and listing its
// runs, comes before). Prints each round's figure, then the least, the
// median and the most (target: under 50 ms).
//
//   app_sweep_stall [--rounds=N] [--program=PATH]
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/bench_interaction.h"
#include "editor/results/sweep_results_window.h"
#include "editor/sweep_run/sweep_runner.h"
#include "editor/tmain.h"
#include "sweep/new_sweep.h"
#include "sweep/sweep_runs.h"
#include "ui/core_file_name.h"

namespace {

const char* Option(int argc, char** argv, const char* name, const char* fallback) {
  const std::size_t length = std::strlen(name);
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], name, length) == 0) return argv[i] + length;
  }
  return fallback;
}

std::string ExampleWithTwoRepeats() {
  std::ifstream in(VELMOR_SOURCE_DIR "/examples/input.dat", std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  std::string text = bytes.str();
  const std::size_t at = text.find("\r\nNUMREPS ");
  text.replace(at + 2, text.find("\r\n", at + 2) - at - 2, "NUMREPS 2");
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const int rounds = std::max(1, std::atoi(Option(argc, argv, "--rounds=", "5")));
  const QString program =
      QString::fromLocal8Bit(Option(argc, argv, "--program=", VELMOR_TRENOVA_STANDIN));
  QApplication application(argc, argv);

  QTemporaryDir work;
  if (!work.isValid()) return 1;
  const std::filesystem::path dir = velmor::FileSystemPath(work.path());
  std::filesystem::copy(VELMOR_SOURCE_DIR "/examples/input", dir / "input");
  std::filesystem::create_directory(dir / "output");
  const QString base = QDir(work.path()).filePath(QStringLiteral("input.dat"));
  std::ofstream(dir / "input.dat", std::ios::binary) << ExampleWithTwoRepeats();
  QDir::setCurrent(work.path());

  velmor::bench::NoBoxes interaction("app_sweep_stall");
  velmor::Tmain window(interaction);
  window.setStartFile(base);
  window.show();
  window.showSweepResultsWindow();
  velmor::SweepRunner& runner = window.sweepRunner();

  std::vector<qint64> stalls;
  for (int round = 0; round < rounds; ++round) {
    velmor::sweep::SweepRequest request;
    request.base = velmor::CoreFileName(base);
    request.lists = {"BLM=0,1,2,5,10,20,50,100"};
    request.program = velmor::CoreFileName(program);
    request.replace = true;
    const velmor::sweep::SweepMade made = velmor::sweep::MakeSweep(request, [](const auto&) {});
    const QString sweepDir = velmor::FromCoreFileName(made.shownDir);

    QEventLoop loop;
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    QTimer meter;
    meter.setTimerType(Qt::PreciseTimer);
    meter.setInterval(5);
    QObject::connect(&meter, &QTimer::timeout, [&] {
      const qint64 now = clock.elapsed();
      longest = std::max(longest, now - last);
      last = now;
    });
    QObject::connect(&runner, &velmor::SweepRunner::stopped, &loop, [&] {
      // The window's read of the last run's end, then the round is over.
      QTimer::singleShot(200, &loop, &QEventLoop::quit);
    });
    // The sweep made and its runs listed, as Start does before the runs begin.
    const velmor::sweep::SweepRuns runs = velmor::sweep::RunsToStart(made.shownDir);
    clock.start();
    meter.start();
    runner.start(sweepDir, runs, program, 8);
    loop.exec();
    meter.stop();
    QObject::disconnect(&runner, &velmor::SweepRunner::stopped, &loop, nullptr);
    if (runner.runsEnded() != 8) {
      std::fprintf(stderr, "app_sweep_stall: %zu of 8 runs ended well\n", runner.runsEnded());
      return 1;
    }
    std::printf("round %d: longest stall %lld ms over %lld ms\n", round + 1,
                static_cast<long long>(longest), static_cast<long long>(clock.elapsed()));
    stalls.push_back(longest);
  }
  std::sort(stalls.begin(), stalls.end());
  std::printf(
      "longest stall while 8 runs start and end: least %lld ms, median %lld ms, most %lld "
      "ms (target under 50 ms)\n",
      static_cast<long long>(stalls.front()), static_cast<long long>(stalls[stalls.size() / 2]),
      static_cast<long long>(stalls.back()));
  return 0;
}
