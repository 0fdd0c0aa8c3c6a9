// The built program itself: started in a directory with an input.dat, it reads the file,
// settles in its event loop without a word on stderr, and ends when it is told to; started on
// a file, it works in that file's directory; its options end it at once.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <csignal>
#include <cstring>

namespace velmor {
namespace {

// Counts the openings of one file in a directory.
class OpenCounter {
 public:
  OpenCounter(const QString& directory, const QString& name)
      : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), name_(QFile::encodeName(name)) {
    // Closes too: the kernel merges an event into an identical one still unread, and an
    // open always follows a close.
    if (fd_ >= 0)
      inotify_add_watch(fd_, QFile::encodeName(directory).constData(), IN_OPEN | IN_CLOSE);
  }
  ~OpenCounter() {
    if (fd_ >= 0) close(fd_);
  }
  bool valid() const { return fd_ >= 0; }

  int count() {
    alignas(inotify_event) char buffer[4096];
    ssize_t got;
    while ((got = read(fd_, buffer, sizeof buffer)) > 0) {
      for (ssize_t at = 0; at < got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        if ((event->mask & IN_OPEN) && event->len > 0 && name_ == event->name) ++count_;
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return count_;
  }

 private:
  int fd_;
  QByteArray name_;
  int count_ = 0;
};

// How long a start, a load or an end may take on a busy machine; a waited-for state ends it early.
constexpr int kPatience = 30000;

// The built velmor, started with `args` in `directory` on the offscreen platform.
class VelmorProcess {
 public:
  VelmorProcess(const QString& directory, const QStringList& args) {
    process_.setProgram(QStringLiteral(VELMOR_BINARY));
    process_.setArguments(args);
    process_.setWorkingDirectory(directory);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    process_.setProcessEnvironment(environment);
    process_.start();
  }
  ~VelmorProcess() {
    if (process_.state() != QProcess::NotRunning) {
      process_.kill();
      process_.waitForFinished(kPatience);
    }
  }
  QProcess& operator*() { return process_; }
  QProcess* operator->() { return &process_; }

 private:
  QTemporaryDir runtime_;  // Qt wants a private runtime directory
  QProcess process_;
};

// The start-up load opens the file once to note what is on disk, once per keyword lookup and
// once for the lines it keeps; then the run check reads it as it is on disk, once for its lines
// and once per keyword lookup.
constexpr int kOpensOfOneLoad = (1 + 37 + 1) + (1 + 37);

// Waits until `opens` has seen one whole load and its check, or kPatience.
void AwaitOneLoad(QProcess& velmor, OpenCounter& opens) {
  QElapsedTimer clock;
  clock.start();
  while (opens.count() < kOpensOfOneLoad && clock.elapsed() < kPatience) {
    ASSERT_FALSE(velmor.waitForFinished(20))
        << "ended early: " << velmor.readAllStandardError().toStdString();
  }
  EXPECT_EQ(opens.count(), kOpensOfOneLoad);
}

TEST(VelmorBinary, StartsLoadsInputDatAndWaitsInItsEventLoopUntilTerminated) {
  QTemporaryDir work;
  ASSERT_TRUE(work.isValid());
  ASSERT_TRUE(QFile::copy(QStringLiteral(VELMOR_SOURCE_DIR "/examples/input.dat"),
                          work.filePath("input.dat")));
  OpenCounter opens(work.path(), QStringLiteral("input.dat"));
  ASSERT_TRUE(opens.valid());

  VelmorProcess velmor(work.path(), {});
  ASSERT_TRUE(velmor->waitForStarted(kPatience)) << velmor->errorString().toStdString();
  AwaitOneLoad(*velmor, opens);

  // Then it waits: still running a second later, silent, without reading the file again.
  EXPECT_FALSE(velmor->waitForFinished(1000));
  EXPECT_EQ(opens.count(), kOpensOfOneLoad);
  EXPECT_EQ(velmor->readAllStandardError().toStdString(), "");
  EXPECT_EQ(velmor->readAllStandardOutput().toStdString(), "");

  ASSERT_EQ(::kill(static_cast<pid_t>(velmor->processId()), SIGTERM), 0);
  ASSERT_TRUE(velmor->waitForFinished(kPatience));
  EXPECT_EQ(velmor->exitStatus(), QProcess::CrashExit);
  EXPECT_EQ(velmor->exitCode(), SIGTERM) << "ended by the signal, not by a failure of its own";
}

TEST(VelmorBinary, StartedOnAFileWorksInItsDirectoryAndLoadsItInPlaceOfInputDat) {
  QTemporaryDir start;
  QTemporaryDir scenario;
  ASSERT_TRUE(start.isValid() && scenario.isValid());
  for (const QString& copy : {start.filePath("input.dat"), scenario.filePath("blm-1.dat")})
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELMOR_SOURCE_DIR "/examples/input.dat"), copy));
  OpenCounter opens(scenario.path(), QStringLiteral("blm-1.dat"));
  OpenCounter startOpens(start.path(), QStringLiteral("input.dat"));
  ASSERT_TRUE(opens.valid() && startOpens.valid());

  // A relative FILE, as a shell passes it.
  const QString relative = QDir(start.path()).relativeFilePath(scenario.filePath("blm-1.dat"));
  VelmorProcess velmor(start.path(), {relative});
  ASSERT_TRUE(velmor->waitForStarted(kPatience)) << velmor->errorString().toStdString();
  AwaitOneLoad(*velmor, opens);
  EXPECT_EQ(startOpens.count(), 0) << "input.dat of the start directory is left alone";

  const QString cwd = QFile::symLinkTarget(QStringLiteral("/proc/%1/cwd").arg(velmor->processId()));
  EXPECT_EQ(cwd, QDir(scenario.path()).canonicalPath());
  EXPECT_FALSE(velmor->waitForFinished(500));
  EXPECT_EQ(velmor->readAllStandardError().toStdString(), "");
}

struct CommandLineCase {
  QStringList args;
  int exitCode;
  const char* out;  // the start of stdout
  const char* err;  // the start of stderr
};

TEST(VelmorBinary, HelpVersionAndUsageErrorsEndAtOnceWithTheirExitCodes) {
  QTemporaryDir work;
  ASSERT_TRUE(work.isValid());
  const CommandLineCase cases[] = {
      {{"--help"}, 0, "Usage: velmor [OPTION]... [FILE]\n", ""},
      {{"-h"}, 0, "Usage: velmor [OPTION]... [FILE]\n", ""},
      {{"--version"}, 0, "velmor " VELMOR_VERSION "\n", ""},
      {{"--frobnicate"}, 2, "", "velmor: unknown option '--frobnicate'\nusage: velmor"},
      {{"a.dat", "b.dat"}, 2, "", "velmor: more than one FILE\nusage: velmor"},
  };
  for (const CommandLineCase& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    VelmorProcess velmor(work.path(), c.args);
    ASSERT_TRUE(velmor->waitForFinished(kPatience));
    EXPECT_EQ(velmor->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(velmor->exitCode(), c.exitCode);
    const std::string out = velmor->readAllStandardOutput().toStdString();
    const std::string err = velmor->readAllStandardError().toStdString();
    EXPECT_EQ(out.substr(0, std::strlen(c.out)), c.out) << out;
    EXPECT_EQ(err.substr(0, std::strlen(c.err)), c.err) << err;
    if (*c.out == '\0') {
      EXPECT_EQ(out, "");
    }
    if (*c.err == '\0') {
      EXPECT_EQ(err, "");
    }
  }
}

}  // namespace
}  // namespace velmor
