#include "dialogs/directory_list_box.h"

#include <QDir>
#include <QKeyEvent>
#include <QShowEvent>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "params/failures.h"
#include "ui/core_file_name.h"

namespace velmor {
namespace {

constexpr int kIndent = 8;

// Draws each line shifted by its depth, so that the list reads as a tree, at the fixed
// line height of the list.
class TreeLineDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem shifted(option);
    shifted.rect.setLeft(shifted.rect.left() + Indent(index));
    QStyledItemDelegate::paint(painter, shifted, index);
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QSize natural = QStyledItemDelegate::sizeHint(option, index);
    return {natural.width() + Indent(index), DirectoryListBox::LineHeight};
  }

 private:
  static int Indent(const QModelIndex& index) {
    return index.data(DirectoryListBox::LevelRole).toInt() * kIndent;
  }
};

[[noreturn]] void ThrowListingFailure(const std::error_code& error, const QString& path) {
  throw FileSystemFailure(error, CoreFileName(path));
}

// The visible subdirectories of `directory`, sorted without regard to letter case (names that
// differ only in case keep a fixed order). Symbolic links to directories count as directories.
QStringList Subdirectories(const QString& directory) {
  std::error_code error;
  std::filesystem::directory_iterator it(FileSystemPath(directory), error);
  if (error) ThrowListingFailure(error, directory);
  QStringList names;
  for (; it != std::filesystem::directory_iterator(); it.increment(error)) {
    if (error) ThrowListingFailure(error, directory);
    const QString name = FromFileSystemPath(it->path().filename());
    std::error_code typeError;
    if (name.startsWith(QLatin1Char('.')) || !it->is_directory(typeError)) continue;
    names.append(name);
  }
  if (error) ThrowListingFailure(error, directory);
  std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
    const int folded = QString::compare(a, b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
  });
  return names;
}

QString AbsoluteDirectory(const QString& path) {
  return QDir::cleanPath(QDir(QDir::fromNativeSeparators(path)).absolutePath());
}

}  // namespace

DirectoryListBox::DirectoryListBox(QWidget* parent) : QListWidget(parent) {
  setItemDelegate(new TreeLineDelegate(this));
  setUniformItemSizes(true);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setIconSize(QSize(LineHeight - 2, LineHeight - 2));
  connect(this, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* line) { emit lineActivated(row(line)); });
  // The lines and their icons are made when the list is first shown or opened elsewhere: the
  // program starts sooner, and a large working directory is read only if the chooser is used.
  directory_ = AbsoluteDirectory(QDir::currentPath());
}

void DirectoryListBox::showEvent(QShowEvent* event) {
  if (!listed_) {
    try {
      fill(directory_, Subdirectories(directory_));
    } catch (const FileAccessError&) {
      // A working directory that can no longer be listed still is the start: shown without
      // subdirectories until the user opens a line above it.
      fill(directory_, {});
    }
  }
  QListWidget::showEvent(event);
}

QString DirectoryListBox::Directory() const {
  return QDir::toNativeSeparators(directory_);
}

void DirectoryListBox::setDirectory(const QString& path) {
  const QString directory = AbsoluteDirectory(path);
  const QStringList subdirectories = Subdirectories(directory);
  fill(directory, subdirectories);
  if (directory == directory_) return;
  directory_ = directory;
  if (onChange_) onChange_();
}

void DirectoryListBox::openLine(int row) {
  if (const QListWidgetItem* line = item(row)) setDirectory(line->data(PathRole).toString());
}

void DirectoryListBox::setChangeHandler(std::function<void()> handler) {
  onChange_ = std::move(handler);
}

void DirectoryListBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // Enter belongs to the list: it never reaches a button of the window.
    event->accept();
    if (currentRow() >= 0) emit lineActivated(currentRow());
    return;
  }
  QListWidget::keyPressEvent(event);
}

void DirectoryListBox::fill(const QString& directory, const QStringList& subdirectories) {
  listed_ = true;
  const int rootEnd = directory.indexOf(QLatin1Char('/')) + 1;
  const QString root = directory.left(rootEnd);
  const QStringList levels = directory.mid(rootEnd).split(QLatin1Char('/'), Qt::SkipEmptyParts);
  const QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
  const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);

  auto addLine = [this](const QString& text, const QString& linePath, int level,
                        const QIcon& icon) {
    auto* line = new QListWidgetItem(icon, text, this);
    line->setData(PathRole, linePath);
    line->setData(LevelRole, level);
  };

  clear();
  QString linePath = root;
  addLine(QDir::toNativeSeparators(root), linePath, 0, openIcon);
  for (int level = 0; level < levels.size(); ++level) {
    if (!linePath.endsWith(QLatin1Char('/'))) linePath += QLatin1Char('/');
    linePath += levels[level];
    addLine(levels[level], linePath, level + 1, openIcon);
  }
  const QString parent =
      linePath.endsWith(QLatin1Char('/')) ? linePath : linePath + QLatin1Char('/');
  for (const QString& name : subdirectories) {
    addLine(name, parent + name, levels.size() + 1, closedIcon);
  }
  setCurrentRow(levels.size());
}

}  // namespace velmor
