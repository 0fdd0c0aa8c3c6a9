#pragma once

#include <QListWidget>
#include <QString>
#include <functional>

class QKeyEvent;
class QShowEvent;

namespace velmor {

// A directory tree list: one line for each level from the file-system root down to the open
// directory, then the open directory's subdirectories in sorted order, hidden ones (names
// starting with '.') left out. The open directory is the list's answer; a highlighted line is
// only a candidate until the user opens it.
class DirectoryListBox : public QListWidget {
  Q_OBJECT

 public:
  // Opens the working directory; its lines are made at the first show.
  explicit DirectoryListBox(QWidget* parent = nullptr);

  // The open directory: absolute, without a trailing separator except at the root.
  QString Directory() const;
  // Opens `path` and lists it anew. A relative name resolves against the working directory,
  // which the list never changes. Runs the change handler afterwards when the open directory
  // differs from the one before. Throws FileAccessError when the directory cannot be listed;
  // the list then stays as it was.
  void setDirectory(const QString& path);
  // Opens the directory of line `row`, as a double-click on it does.
  void openLine(int row);
  // The change notice; runs to its end inside setDirectory, so its exceptions reach the caller.
  void setChangeHandler(std::function<void()> handler);

  // The line roles: the full path a line opens and its depth in the tree.
  static constexpr int PathRole = Qt::UserRole;
  static constexpr int LevelRole = Qt::UserRole + 1;
  static constexpr int LineHeight = 16;

 signals:
  // The user asked to open a line: a double-click on it or Enter while it is highlighted.
  // Opening is left to the owner, which runs it where a failure can be reported.
  void lineActivated(int row);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void fill(const QString& directory, const QStringList& subdirectories);

  QString directory_;
  bool listed_ = false;
  std::function<void()> onChange_;
};

}  // namespace velmor
