#include "editor/results/sweep_results_reader.h"

#include <exception>

#include "sweep/sweeps_of_file.h"
#include "ui/core_file_name.h"

namespace velmor {

SweepResultsReader::SweepResultsReader(ReadFunction read, QObject* parent)
    : QObject(parent), read_(std::move(read)) {}

// The thread uses the members declared after it, which go first: it is joined before them.
SweepResultsReader::~SweepResultsReader() {
  if (thread_.joinable()) thread_.join();
}

void SweepResultsReader::list(const QString& parameterFile) {
  nextList_ = parameterFile;
  if (!working_) startNext();
}

void SweepResultsReader::read(const QString& dir) {
  nextRead_ = dir;
  if (!working_) startNext();
}

void SweepResultsReader::startNext() {
  if (nextList_) {
    const QString file = *nextList_;
    nextList_.reset();
    startList(file);
  } else if (nextRead_) {
    const QString dir = *nextRead_;
    nextRead_.reset();
    startRead(dir);
  }
}

void SweepResultsReader::startJob(std::function<std::function<void()>()> work) {
  working_ = true;
  if (thread_.joinable()) thread_.join();  // it has delivered: only its end is left
  thread_ = std::jthread([this, work = std::move(work)] {
    std::function<void()> deliver = work();
    // Queued to this object, which outlives the thread: the destructor joins it first.
    QMetaObject::invokeMethod(
        this,
        [this, deliver = std::move(deliver)] {
          working_ = false;
          deliver();
          if (!working_) startNext();
        },
        Qt::QueuedConnection);
  });
}

void SweepResultsReader::startList(const QString& parameterFile) {
  startJob([this, parameterFile]() -> std::function<void()> {
    auto sweeps = std::make_shared<std::vector<ListedSweep>>();
    try {
      for (const sweep::SweepOfFile& found : sweep::SweepsOfFile(FileSystemPath(parameterFile)))
        sweeps->push_back({FromFileSystemPath(found.dir), QString::fromStdString(found.damage)});
    } catch (const std::exception&) {
      // A folder that cannot be listed holds no sweep the window can show.
    }
    return [this, parameterFile, sweeps] { emit listed(parameterFile, *sweeps); };
  });
}

void SweepResultsReader::startRead(const QString& dir) {
  startJob([this, dir]() -> std::function<void()> {
    // Stamped before the read, so that a file that changes during it is read at the next poll.
    // Timed from the stamp: on a sweep of many files, looking at them takes time too.
    const auto start = std::chrono::steady_clock::now();
    const auto since = [start] {
      return std::chrono::duration_cast<std::chrono::milliseconds>(
          std::chrono::steady_clock::now() - start);
    };
    const std::vector<QString> folders =
        dir == stampedDir_ ? stampedFolders_ : std::vector<QString>();
    const QByteArray before = folders.empty() ? QByteArray() : FolderStamp(folders);
    if (!folders.empty() && before == stamp_) {
      return [this, dir, took = since()] {
        lastReadTime_ = took;
        emit unchanged(dir);
      };
    }
    auto view = std::make_shared<SweepResultsView>();
    try {
      *view = read_(dir, cache_);
    } catch (const std::exception& error) {
      view->failure = QString::fromStdString(error.what());
    }
    stampedDir_ = dir;
    stamp_ = view->watched == folders ? before : QByteArray();  // new folders: read them again
    stampedFolders_ = view->watched;
    return [this, dir, view, took = since()] {
      lastReadTime_ = took;
      emit finished(dir, *view);
    };
  });
}

}  // namespace velmor
