// The built program itself: started in a directory with an input.dat, it reads the file,
// settles in its event loop without a word on stderr, and ends when it is told to.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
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

TEST(VelmorBinary, StartsLoadsInputDatAndWaitsInItsEventLoopUntilTerminated) {
  QTemporaryDir work;
  QTemporaryDir runtime;  // Qt wants a private runtime directory
  ASSERT_TRUE(work.isValid() && runtime.isValid());
  ASSERT_TRUE(QFile::copy(QStringLiteral(VELMOR_SOURCE_DIR "/examples/input.dat"),
                          work.filePath("input.dat")));
  OpenCounter opens(work.path(), QStringLiteral("input.dat"));
  ASSERT_TRUE(opens.valid());

  QProcess velmor;
  velmor.setProgram(QStringLiteral(VELMOR_BINARY));
  velmor.setWorkingDirectory(work.path());
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
  velmor.setProcessEnvironment(environment);
  velmor.start();
  ASSERT_TRUE(velmor.waitForStarted(5000)) << velmor.errorString().toStdString();

  // The start-up load opens the file once to note what is on disk, once per keyword lookup
  // and once for the lines it keeps.
  constexpr int kOpensOfOneLoad = 1 + 37 + 1;
  QElapsedTimer clock;
  clock.start();
  while (opens.count() < kOpensOfOneLoad && clock.elapsed() < 5000) {
    ASSERT_FALSE(velmor.waitForFinished(20))
        << "ended early: " << velmor.readAllStandardError().toStdString();
  }
  EXPECT_EQ(opens.count(), kOpensOfOneLoad);

  // Then it waits: still running a second later, silent, without reading the file again.
  EXPECT_FALSE(velmor.waitForFinished(1000));
  EXPECT_EQ(opens.count(), kOpensOfOneLoad);
  EXPECT_EQ(velmor.readAllStandardError().toStdString(), "");
  EXPECT_EQ(velmor.readAllStandardOutput().toStdString(), "");

  ASSERT_EQ(::kill(static_cast<pid_t>(velmor.processId()), SIGTERM), 0);
  ASSERT_TRUE(velmor.waitForFinished(5000));
  EXPECT_EQ(velmor.exitStatus(), QProcess::CrashExit);
  EXPECT_EQ(velmor.exitCode(), SIGTERM) << "ended by the signal, not by a failure of its own";
}

}  // namespace
}  // namespace velmor
