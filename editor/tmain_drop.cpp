#include <QDir>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <optional>

#include "editor/tmain.h"

namespace velmor {
namespace {

// The one local file a drag carries, when it carries exactly that: not two, not a directory,
// not text, not a remote address.
std::optional<QString> DraggedFile(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls()) return std::nullopt;
  const QList<QUrl> urls = data->urls();
  if (urls.size() != 1 || !urls.front().isLocalFile()) return std::nullopt;
  const QString path = urls.front().toLocalFile();
  if (path.isEmpty() || QFileInfo(path).isDir()) return std::nullopt;
  return QDir::toNativeSeparators(path);
}

// The file is only read: a copy or a link, never a move that would let the source delete it.
bool TakeAsCopy(QDropEvent* event) {
  for (const Qt::DropAction action : {Qt::CopyAction, Qt::LinkAction}) {
    if (event->possibleActions() & action) {
      event->setDropAction(action);
      event->accept();
      return true;
    }
  }
  event->ignore();
  return false;
}

bool Accepts(QDropEvent* event) {
  if (DraggedFile(event->mimeData())) return TakeAsCopy(event);
  event->ignore();
  return false;
}

}  // namespace

// The fields take text drops of their own; a drag of files over them is the window's, so that
// a file dropped anywhere on the window loads.
void Tmain::acceptFileDrops() {
  setAcceptDrops(true);
  for (QWidget* control : findChildren<QWidget*>())
    if (control->acceptDrops()) control->installEventFilter(this);
}

bool Tmain::eventFilter(QObject* watched, QEvent* event) {
  const auto type = event->type();
  if (type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop) {
    auto* drop = static_cast<QDropEvent*>(event);
    if (drop->mimeData() != nullptr && drop->mimeData()->hasUrls()) {
      if (type == QEvent::Drop)
        dropEvent(drop);
      else
        Accepts(drop);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void Tmain::dragEnterEvent(QDragEnterEvent* event) {
  Accepts(event);
}

void Tmain::dragMoveEvent(QDragMoveEvent* event) {
  Accepts(event);
}

void Tmain::dropEvent(QDropEvent* event) {
  const std::optional<QString> file = DraggedFile(event->mimeData());
  if (!file || !TakeAsCopy(event)) return;
  // The load runs once the drop is answered: it may ask and report in boxes, and the program
  // the file came from waits for that answer.
  QTimer::singleShot(
      0, this, [this, path = *file] { boundary_.run([this, &path] { loadDroppedFile(path); }); });
}

void Tmain::loadDroppedFile(const QString& path) {
  if (!mayDiscardChanges()) return;
  loadChosenFile(path);
}

}  // namespace velmor
