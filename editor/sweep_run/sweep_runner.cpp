#include "editor/sweep_run/sweep_runner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <fstream>

#include "params/failures.h"
#include "sweep/run_log.h"
#include "sweep/sweep_names.h"
#include "ui/core_file_name.h"

namespace velmor {
namespace {

// Waits that only a process that ignores SIGKILL would use up.
constexpr int kEndWaitMilliseconds = 10000;

QString LogPath(const QString& stem) {
  return stem + QString::fromLatin1(sweep::kLogSuffix);
}

QString StatusPath(const QString& stem) {
  return stem + QString::fromLatin1(sweep::kStatusSuffix);
}

// Started from another working directory, a program named by a relative path is found from
// here, and one named without a directory on the PATH, as a shell would find it.
QString ProgramPath(const QString& program) {
  if (program.contains(QLatin1Char('/')) || program.contains(QDir::separator()))
    return QFileInfo(program).absoluteFilePath();
  const QString found = QStandardPaths::findExecutable(program);
  return found.isEmpty() ? program : found;
}

// As a job line's `echo` writes it: a short write, not flushed to the disk, which would hold up
// the window for a status.
void WriteStatus(const QString& path, const std::string& status) {
  errno = 0;
  std::ofstream out(FileSystemPath(path), std::ios::binary | std::ios::trunc);
  if (out) out << status << '\n';
  if (out) out.close();
  if (!out) throw FileSystemFailure(errno == 0 ? EIO : errno, CoreFileName(path));
}

QProcessEnvironment RunEnvironment() {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  if (!environment.contains(QStringLiteral("OMP_NUM_THREADS")))
    environment.insert(QStringLiteral("OMP_NUM_THREADS"), QStringLiteral("1"));
  return environment;
}

}  // namespace

SweepRunner::SweepRunner(Interaction& interaction, const EventBoundary& boundary, QObject* parent)
    : QObject(parent), interaction_(interaction), boundary_(boundary) {}

SweepRunner::~SweepRunner() {
  const QSignalBlocker quiet(this);
  stopNow();
}

void SweepRunner::start(const QString& sweepDir, const sweep::SweepRuns& runs,
                        const QString& program, int jobs) {
  if (isRunning()) return;
  sweepDir_ = sweepDir;
  runDirectory_ = FromCoreFileName(runs.runDirectory);
  program_ = ProgramPath(program);
  jobs_ = std::max(1, jobs);
  runs_ = runs.runs;
  ended_ = runs.withResults;
  queued_.assign(runs.toStart.begin(), runs.toStart.end());
  startFailed_ = false;
  QDir().mkpath(QDir(sweepDir).filePath(QString::fromLatin1(sweep::kLogsName)));
  startMore();
  emit progressed();
  if (going_.empty()) emit stopped();
}

// One run at a time, each from the event loop, so that starting many holds the window up no
// longer than starting one.
void SweepRunner::startMore() {
  if (!queued_.empty() && static_cast<int>(going_.size()) < jobs_) {
    const sweep::RunStart run = queued_.front();
    queued_.pop_front();
    const QString stem = FromCoreFileName(run.logStem);
    // Until it ends, a run has a log and no status, as one going elsewhere has.
    QFile::remove(StatusPath(stem));
    auto* process = new QProcess(this);
    process->setProgram(program_);
    process->setArguments({FromCoreFileName(run.file)});
    process->setWorkingDirectory(runDirectory_);
    process->setProcessEnvironment(RunEnvironment());
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(LogPath(stem), QIODevice::Truncate);
    connect(process, &QProcess::finished, this, [this, process] { ended(process); });
    connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
      if (error == QProcess::FailedToStart) failedToStart(process);
    });
    going_.push_back({process, stem});
    process->start();
    QTimer::singleShot(0, this, [this] { startMore(); });
  }
}

std::optional<SweepRunner::Going> SweepRunner::take(QProcess* process) {
  const auto it = std::find_if(going_.begin(), going_.end(),
                               [process](const Going& going) { return going.process == process; });
  if (it == going_.end()) return std::nullopt;
  const Going going = *it;
  going_.erase(it);
  process->deleteLater();
  return going;
}

void SweepRunner::ended(QProcess* process) {
  const std::optional<Going> run = take(process);
  if (!run) return;
  const bool crashed = process->exitStatus() == QProcess::CrashExit;
  const sweep::RunStatus status{crashed, process->exitCode(), run->cancelled};
  boundary_.run([&] { WriteStatus(StatusPath(run->logStem), sweep::RunStatusText(status)); });
  if (!run->cancelled) ++ended_;
  startMore();
  emit progressed();
  if (going_.empty()) emit stopped();
}

// The program is the same for every run: one message, and no more runs.
void SweepRunner::failedToStart(QProcess* process) {
  const std::optional<Going> run = take(process);
  if (!run) return;
  // It never ran: it stays missing.
  QFile::remove(LogPath(run->logStem));
  queued_.clear();
  const bool first = !startFailed_;
  startFailed_ = true;
  emit progressed();
  if (going_.empty()) emit stopped();
  if (first) {
    interaction_.errorBox(QStringLiteral("%1 cannot be started: %2. The sweep is stopped.")
                              .arg(QDir::toNativeSeparators(program_), process->errorString()));
  }
}

void SweepRunner::cancel() {
  queued_.clear();
  for (Going& going : going_) {
    going.cancelled = true;
    going.process->kill();
  }
  emit progressed();
}

void SweepRunner::stopNow() {
  cancel();
  while (!going_.empty()) {
    QProcess* process = going_.front().process;
    // Delivers its end, which takes it from the runs going.
    if (!process->waitForFinished(kEndWaitMilliseconds) && !going_.empty() &&
        going_.front().process == process)
      take(process);
  }
}

std::vector<qint64> SweepRunner::processIds() const {
  std::vector<qint64> ids;
  for (const Going& going : going_) ids.push_back(going.process->processId());
  return ids;
}

}  // namespace velmor
