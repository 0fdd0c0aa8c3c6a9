// Start-up of the program against its floor, and the save of a typical file.
//
// The start-up is timed from outside, each run a whole process: velmor (the build's, or with
// --velmor=PATH the installed one, which shows what it links) and the floor program (one
// window with a line of text), each started in a folder with a typical input.dat and ended at
// its first idle moment by the idle plugin. Wall time from the spawn to the exit, peak resident
// memory from wait4. The two alternate, so that both see the same machine.
//
//   app_bench [--rounds=N] [--velmor=PATH] [benchmark options]
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/typical_file.h"

extern char** environ;

namespace {

struct Run {
  double milliseconds;
  long peakKilobytes;
};

Run RunOnce(const std::string& program) {
  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int spawned = posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, environ);
  if (spawned != 0) {
    throw std::runtime_error(program + ": " + std::string(std::strerror(spawned)));
  }
  int status = 0;
  rusage usage{};
  ::wait4(child, &status, 0, &usage);
  const auto end = std::chrono::steady_clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error(program + " did not end well at its first idle moment");
  return {std::chrono::duration<double, std::milli>(end - start).count(), usage.ru_maxrss};
}

template <class T>
T Median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void CompareStartUp(const std::string& editor, int rounds) {
  QTemporaryDir work;
  if (!work.isValid()) throw std::runtime_error("no temporary directory");
  {
    std::ofstream file(QDir(work.path()).filePath("input.dat").toStdString(), std::ios::binary);
    file << velmor::bench::TypicalFreeformFile();
  }
  const QString previous = QDir::currentPath();
  QDir::setCurrent(work.path());
  const std::string programs[] = {VELMOR_STARTUP_FLOOR, editor};
  std::vector<double> times[2];
  std::vector<long> peaks[2];
  for (const std::string& program : programs) RunOnce(program);  // warms the file cache
  for (int round = 0; round < rounds; ++round) {
    for (int p = 0; p < 2; ++p) {
      const Run run = RunOnce(programs[p]);
      times[p].push_back(run.milliseconds);
      peaks[p].push_back(run.peakKilobytes);
    }
  }
  QDir::setCurrent(previous);

  double time[2];
  double peak[2];
  for (int p = 0; p < 2; ++p) {
    time[p] = Median(times[p]);
    peak[p] = static_cast<double>(Median(peaks[p]));
  }
  std::printf("Start-up to the first idle moment and exit, median of %d alternating runs each\n",
              rounds);
  const char* const names[] = {"one window with a line of text", "velmor (first load)"};
  for (int p = 0; p < 2; ++p)
    std::printf("  %-32s %7.1f ms  %8.0f KiB peak\n", names[p], time[p], peak[p]);
  std::printf("  %-32s %7.2fx    %8.2fx      (targets 1.30x, 1.20x)\n  (%s)\n\n",
              "velmor / one window with text", time[1] / time[0], peak[1] / peak[0],
              editor.c_str());
}

// Takes the option `name`'s value out of the arguments, or gives `otherwise`.
std::string TakeOption(int& argc, char** argv, const char* name, const std::string& otherwise) {
  const std::size_t length = std::strlen(name);
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], name, length) != 0) continue;
    const std::string value = argv[i] + length;
    std::copy(argv + i + 1, argv + argc + 1, argv + i);
    --argc;
    return value;
  }
  return otherwise;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = std::max(1, std::atoi(TakeOption(argc, argv, "--rounds=", "15").c_str()));
  const std::string editor = TakeOption(argc, argv, "--velmor=", VELMOR_BUILT_PROGRAM);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Both programs end at their first idle moment.
  qputenv("QT_PLUGIN_PATH", VELMOR_BENCH_PLUGINS);
  qputenv("QT_QPA_GENERIC_PLUGINS", "velmoridle");
  try {
    CompareStartUp(editor, rounds);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "app_bench: %s\n", failure.what());
    return 1;
  }
  qunsetenv("QT_QPA_GENERIC_PLUGINS");

  // The save benchmarks work in this process, on one application.
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Velmor"));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
