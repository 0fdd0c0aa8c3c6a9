// Start-up of the program against its floor, and the save of a typical file.
//
// A QApplication exists once per process, so each start-up runs in a child process: this
// program again, in one of three modes. "full" does what velmor does: the application set up as
// the program sets it up, the three windows, the main window shown and with it the first load
// of a typical input.dat. "floor" is the same application showing one empty top-level window.
// "text" shows one window with one line of text, for reference: it pays the start of the font
// system, which every window with text pays and the empty one never does.
// Each child tells its parent, through a pipe, the moment its event loop first has nothing left
// to do; the parent takes the wall time from the spawn to that moment and the child's peak
// resident memory from wait4. The modes alternate, so that all see the same machine.
//
//   app_bench [--rounds=N] [benchmark options]
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLabel>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "app/locale_separator_follower.h"
#include "app/program.h"
#include "bench/app_typical_file.h"
#include "ui/qt_interaction.h"

extern char** environ;

namespace {

constexpr const char* kChildOption = "--startup-child=";

// The child: set up as velmor does, then report the first moment the event loop is idle.
int RunChild(const std::string& mode) {
  int argc = 1;
  char name[] = "velmor";
  char* argv[] = {name, nullptr};
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Velmor"));
  QGuiApplication::setDesktopFileName(QStringLiteral("velmor"));
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("velmor")));
  velmor::LocaleSeparatorFollower separator;
  application.installEventFilter(&separator);

  bool reported = false;
  QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                   &application, [&] {
                     if (reported) return;
                     reported = true;
                     const char idle = '!';
                     if (::write(STDOUT_FILENO, &idle, 1) != 1) std::perror("app_bench child");
                     QCoreApplication::quit();
                   });

  if (mode == "floor") {
    QWidget window;
    window.show();
    return application.exec();
  }
  if (mode == "text") {
    QLabel window(QStringLiteral("Velmor"));
    window.show();
    return application.exec();
  }
  velmor::QtInteraction interaction;
  velmor::Program program(interaction);
  program.show();
  return application.exec();
}

struct Run {
  double milliseconds;
  long peakKilobytes;
};

Run RunOnce(const std::string& self, const std::string& mode) {
  int out[2];
  if (::pipe(out) != 0) throw std::runtime_error("pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  const std::string option = kChildOption + mode;
  char* argv[] = {const_cast<char*>(self.c_str()), const_cast<char*>(option.c_str()), nullptr};

  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  if (spawned != 0) throw std::runtime_error("posix_spawn: " + std::string(std::strerror(spawned)));
  char idle = 0;
  const ssize_t got = ::read(out[0], &idle, 1);
  const auto end = std::chrono::steady_clock::now();
  ::close(out[0]);

  int status = 0;
  rusage usage{};
  ::wait4(child, &status, 0, &usage);
  if (got != 1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error("the " + mode + " child did not reach its event loop");
  return {std::chrono::duration<double, std::milli>(end - start).count(), usage.ru_maxrss};
}

template <class T>
T Median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void CompareStartUp(const std::string& self, int rounds) {
  QTemporaryDir work;
  if (!work.isValid()) throw std::runtime_error("no temporary directory");
  {
    std::ofstream file(QDir(work.path()).filePath("input.dat").toStdString(), std::ios::binary);
    file << velmor::bench::TypicalFreeformFile();
  }
  const QString previous = QDir::currentPath();
  QDir::setCurrent(work.path());
  const char* const modes[] = {"floor", "text", "full"};
  std::vector<double> times[3];
  std::vector<long> peaks[3];
  for (const char* mode : modes) RunOnce(self, mode);  // warms the file cache for all
  for (int round = 0; round < rounds; ++round) {
    for (int m = 0; m < 3; ++m) {
      const Run run = RunOnce(self, modes[m]);
      times[m].push_back(run.milliseconds);
      peaks[m].push_back(run.peakKilobytes);
    }
  }
  QDir::setCurrent(previous);

  double time[3];
  double peak[3];
  for (int m = 0; m < 3; ++m) {
    time[m] = Median(times[m]);
    peak[m] = static_cast<double>(Median(peaks[m]));
  }
  std::printf("Start-up until the event loop is idle, median of %d alternating runs each\n",
              rounds);
  const char* const names[] = {"floor (one empty window)", "one window with a line of text",
                               "velmor (three windows, first load)"};
  for (int m = 0; m < 3; ++m)
    std::printf("  %-36s %7.1f ms  %8.0f KiB peak\n", names[m], time[m], peak[m]);
  std::printf("  %-36s %7.2fx    %8.2fx\n", "velmor / floor", time[2] / time[0], peak[2] / peak[0]);
  std::printf("  %-36s %7.2fx    %8.2fx      (targets 1.30x, 1.20x)\n\n",
              "velmor / one window with text", time[2] / time[1], peak[2] / peak[1]);
}

int RoundsOption(int& argc, char** argv) {
  int rounds = 15;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--rounds=", 9) != 0) continue;
    rounds = std::max(1, std::atoi(argv[i] + 9));
    std::copy(argv + i + 1, argv + argc + 1, argv + i);
    --argc;
    break;
  }
  return rounds;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strncmp(argv[1], kChildOption, std::strlen(kChildOption)) == 0)
    return RunChild(argv[1] + std::strlen(kChildOption));

  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const int rounds = RoundsOption(argc, argv);
  char self[4096];
  const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
  if (length <= 0) return 1;
  self[length] = '\0';
  try {
    CompareStartUp(self, rounds);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "app_bench: %s\n", failure.what());
    return 1;
  }

  // The save benchmarks work in this process, on one application.
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Velmor"));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
