// The window while a run check reads a planning unit versus species file of 10^7 records
// (bench/check_run_files.h): how long the event loop stalls at most while a person types.
//
// The program starts on a parameter file whose INPUTDIR holds the large run, so the check after
// the start-up load reads it all. Meanwhile keys are typed into the number of repeat runs in
// bursts, with pauses long enough for the check of the window to start. A timer ticking every
// 5 ms records the longest gap between its ticks, from the end of the first show (when the
// first check has begun) until every check has reported. Before each burst the large file's time of
// change moves on, as when a script rewrites it, so that each check of an edit reads it anew. Then,
// the input files read, a few more bursts measure how soon a check of an edit reports: it takes the
// content it needs from the read already done.
//
//   app_check_stall [--bursts=N]
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "bench/bench_interaction.h"
#include "bench/check_run_files.h"
#include "bench/typical_file.h"
#include "editor/run_check_runner.h"
#include "editor/tmain.h"
#include "params/freeform_file.h"

namespace {

// The longest gap between the ticks of a 5 ms timer.
class StallMeter {
 public:
  StallMeter() {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
  }
  void Start() {
    clock_.start();
    last_ = 0;
    longest_ = 0;
    timer_.start();
  }
  void Stop() { timer_.stop(); }
  qint64 Longest() const { return longest_; }

 private:
  void Tick() {
    const qint64 now = clock_.elapsed();
    longest_ = std::max(longest_, now - last_);
    last_ = now;
  }
  QTimer timer_;
  QElapsedTimer clock_;
  qint64 last_ = 0;
  qint64 longest_ = 0;
};

int BurstsOption(int argc, char** argv) {
  int bursts = 6;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--bursts=", 9) == 0) bursts = std::max(1, std::atoi(argv[i] + 9));
  }
  return bursts;
}

// A parameter file for the large run: its input directory, no boundary file, an output
// directory of its own.
void WriteParameterFile(const QString& path, const velmor::bench::CheckRunFiles& run,
                        const QString& output) {
  velmor::TRunParameters p = velmor::bench::TypicalSet();
  p.blm = 0;
  p.boundaryname.clear();
  p.indir = run.dir;
  p.outdir = output.toStdString();
  std::ofstream out(path.toStdString(), std::ios::binary);
  out << velmor::FreeformFileText(p, {p.costthresh, p.tpf1, p.tpf2}, "", false, false);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const int bursts = BurstsOption(argc, argv);
  QApplication application(argc, argv);

  std::fprintf(stderr, "making the large run ...\n");
  const velmor::bench::CheckRunFiles& run = velmor::bench::LargeRun();
  QTemporaryDir work;
  if (!work.isValid()) return 1;
  QDir(work.path()).mkpath(QStringLiteral("output"));
  WriteParameterFile(QDir(work.path()).filePath(QStringLiteral("input.dat")), run,
                     QDir(work.path()).filePath(QStringLiteral("output")));
  QDir::setCurrent(work.path());

  // Its own loop: quitting the application would close the window, which asks about the edits.
  QEventLoop loop;
  velmor::bench::NoBoxes interaction("app_check_stall");
  velmor::Tmain window(interaction);
  velmor::RunCheckRunner& runner = window.runCheckRunner();
  int reports = 0;
  QElapsedTimer sinceStart;
  qint64 firstReport = -1;
  QObject::connect(&runner, &velmor::RunCheckRunner::finished, [&] {
    ++reports;
    if (firstReport < 0) firstReport = sinceStart.elapsed();
  });

  // The first show loads the file and paints the window, then the check starts: the meter
  // starts with it.
  sinceStart.start();
  window.show();
  QApplication::processEvents();
  StallMeter meter;
  meter.Start();
  QLineEdit* field = window.problem().Edit11.widget();
  field->setFocus();

  // Bursts of five keys 40 ms apart, then 600 ms for the check of the window to begin. Each
  // key goes through the event queue, as a person's keys do.
  const auto typeBurst = [&](int burst) {
    // Another program rewrites the large file meanwhile: each check of an edit reads it anew.
    QTimer::singleShot(burst * 800, field, [&run] {
      std::filesystem::last_write_time(run.puVsSpecies,
                                       std::filesystem::file_time_type::clock::now());
    });
    for (int key = 0; key < 5; ++key) {
      QTimer::singleShot(burst * 800 + key * 40, field, [field, key] {
        const int digit = Qt::Key_1 + key % 9;
        QApplication::postEvent(field,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier));
        QApplication::postEvent(field,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier));
        QApplication::postEvent(field, new QKeyEvent(QEvent::KeyPress, digit, Qt::NoModifier,
                                                     QString(QChar('1' + key % 9))));
      });
    }
  };
  for (int burst = 0; burst < bursts; ++burst) typeBurst(burst);

  // Until the typing is over and no check is left running.
  QTimer done;
  done.setInterval(20);
  QObject::connect(&done, &QTimer::timeout, [&] {
    if (sinceStart.elapsed() > bursts * 800 + 500 && !runner.isRunning() &&
        !runner.anyThreadWorking())
      loop.quit();
  });
  done.start();
  loop.exec();
  done.stop();
  meter.Stop();
  const qint64 duringRead = meter.Longest();
  const qint64 total = sinceStart.elapsed();

  // The files read: how soon does the check of an edit report now?
  std::vector<double> latencies;
  for (int edit = 0; edit < 5; ++edit) {
    QElapsedTimer clock;
    bool reported = false;
    const auto connection =
        QObject::connect(&runner, &velmor::RunCheckRunner::started, [&] { clock.start(); });
    const auto finish = QObject::connect(&runner, &velmor::RunCheckRunner::finished, [&] {
      reported = true;
      loop.quit();
    });
    QApplication::postEvent(field,
                            new QKeyEvent(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier));
    QApplication::postEvent(field, new QKeyEvent(QEvent::KeyPress, Qt::Key_1 + edit, Qt::NoModifier,
                                                 QString(QChar('1' + edit))));
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(connection);
    QObject::disconnect(finish);
    if (reported) latencies.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
  }
  std::sort(latencies.begin(), latencies.end());

  std::printf("Run check of %llu planning unit versus species records while typing\n",
              static_cast<unsigned long long>(run.records));
  std::printf("  longest event-loop stall (5 ms ticks)  %5lld ms   (target under 50 ms)\n",
              static_cast<long long>(duringRead));
  std::printf("  first check, from the show to its report %5lld ms\n",
              static_cast<long long>(firstReport));
  std::printf("  until every check had reported          %5lld ms, %d reports, the last: %s\n",
              static_cast<long long>(total), reports,
              velmor::check::TallyText(runner.report().tally).c_str());
  if (!latencies.empty()) {
    std::printf("  a later edit's check, start to report   %7.1f ms (median of %zu)\n",
                latencies[latencies.size() / 2], latencies.size());
  }
  return duringRead < 50 ? 0 : 2;
}
