/*
 * Turns the editor's modal requests into Qt widgets and their results back into plain answers.
 * Each request is split in two: a Make function builds and configures a box or dialog without
 * running it, and the QtInteraction method runs it with exec() and reads the outcome. The message
 * boxes share one configuration step, and the file dialog gets its filters and suffix through two
 * text converters. FileDialogState carries a file dialog's settings in and, after acceptance only,
 * the chosen path and file type out, so the next dialog built from the same state starts from
 * them.
 */
#include "ui/qt_interaction.h"

#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>

namespace velmor {
namespace {

// A box placed in the middle of the screen it appears on, whatever window is active.
class ScreenCentredBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  // The position is set here and not at construction because the frame's size is only known once
  // the base class has handled the event.
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);  // settles the box's final size
    QScreen* shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
    // Without any screen there is nothing to centre on, and the box stays where Qt put it.
    if (!shownOn) return;
    // Both frameGeometry() and move() count the window frame, so the result needs no correction.
    // On an available area of 1920 by 1040 at the origin, a 400 by 200 frame has its top left
    // corner moved to (760, 420).
    QRect placed = frameGeometry();
    placed.moveCenter(shownOn->availableGeometry().center());
    move(placed.topLeft());
  }
};

// Takes ownership of the box and hands it back, so a caller can pass a subclass and then add the
// buttons. The plain text format keeps characters such as '<' in a message literal.
std::unique_ptr<QMessageBox> Configure(std::unique_ptr<QMessageBox> box, const QString& caption,
                                       QMessageBox::Icon icon, const QString& text) {
  box->setWindowTitle(caption);
  box->setIcon(icon);
  box->setTextFormat(Qt::PlainText);
  box->setText(text);
  return box;
}

// Qt falls back to the application name when no display name has been set.
QString ApplicationTitle() {
  return QGuiApplication::applicationDisplayName();
}

}  // namespace

QStringList QtNameFilters(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList filters;
  // Steps over pairs and stops when no pattern is left: with three parts, i = 0 is taken and i = 2
  // fails because 3 < 3 is false.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    // Empty parts are skipped, so a trailing ';' adds no blank pattern.
    QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& pattern : patterns) {
      pattern = pattern.trimmed();
      if (pattern == QLatin1String("*.*")) pattern = QStringLiteral("*");
    }
    filters.append(parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                   QLatin1Char(')'));
  }
  return filters;
}

QString QtDefaultSuffix(const QString& defaultSuffix) {
  QString suffix = defaultSuffix.trimmed();
  // The star goes before the dot, since the dot only comes first once the star is gone: "*.dat",
  // ".dat", "dat".
  if (suffix.startsWith(QLatin1Char('*'))) suffix.remove(0, 1);
  if (suffix.startsWith(QLatin1Char('.'))) suffix.remove(0, 1);
  if (suffix.contains(QLatin1Char('*')) || suffix.contains(QLatin1Char('?'))) return {};
  return suffix;
}

std::unique_ptr<QMessageBox> MakeMessageBox(const QString& text) {
  auto box = Configure(std::make_unique<ScreenCentredBox>(), ApplicationTitle(),
                       QMessageBox::NoIcon, text);
  box->setStandardButtons(QMessageBox::Ok);
  return box;
}

// Uses a plain QMessageBox, so unlike the other boxes its position is left to Qt and the platform.
std::unique_ptr<QMessageBox> MakeErrorBox(const QString& text) {
  auto box =
      Configure(std::make_unique<QMessageBox>(), ApplicationTitle(), QMessageBox::Critical, text);
  box->setStandardButtons(QMessageBox::Ok);
  return box;
}

std::unique_ptr<QMessageBox> MakeConfirmBox(const QString& text) {
  auto box = Configure(std::make_unique<ScreenCentredBox>(), QStringLiteral("Confirm"),
                       QMessageBox::Question, text);
  box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
  // The default and escape buttons are looked up among the box's buttons, so they must be set
  // after the standard buttons exist.
  box->setDefaultButton(QMessageBox::Yes);
  box->setEscapeButton(QMessageBox::No);
  return box;
}

std::unique_ptr<QMessageBox> MakeQuestionBox(const QString& text) {
  auto box = MakeConfirmBox(text);
  // Replaces the buttons that MakeConfirmBox created, which is why the default is set again and
  // the escape button moves from No to Cancel.
  box->setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  box->setDefaultButton(QMessageBox::Yes);
  box->setEscapeButton(QMessageBox::Cancel);
  return box;
}

std::unique_ptr<QFileDialog> MakeFileDialog(const FileDialogState& state) {
  auto dialog = std::make_unique<QFileDialog>();
  dialog->setObjectName(state.objectName);
  if (!state.title.isEmpty()) dialog->setWindowTitle(state.title);
  // Qt's own dialog honours every setting below on every platform; a native one may not
  // (some refuse a typed name that does not exist).
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  dialog->setOption(QFileDialog::DontConfirmOverwrite);
  dialog->setAcceptMode(state.kind == FileDialogState::Kind::Save ? QFileDialog::AcceptSave
                                                                  : QFileDialog::AcceptOpen);
  // Any name may be typed, also one that does not exist; the command reports what follows.
  dialog->setFileMode(QFileDialog::AnyFile);
  dialog->setSizeGripEnabled(true);
  const QStringList filters = QtNameFilters(state.filter);
  // With no filters, Qt's own default filter is left in place.
  if (!filters.isEmpty()) {
    dialog->setNameFilters(filters);
    // An index outside the list selects the first filter: with three filters, both -1 and 3 give
    // 0.
    const qsizetype chosen =
        state.filterIndex >= 0 && state.filterIndex < filters.size() ? state.filterIndex : 0;
    dialog->selectNameFilter(filters[chosen]);
  }
  dialog->setDefaultSuffix(QtDefaultSuffix(state.defaultSuffix));
  // Set before the preset name is selected, so that a directory in that name has the last word.
  if (!state.initialDir.isEmpty()) dialog->setDirectory(state.initialDir);
  // A preset name with a directory opens in that directory; a bare one in the initial one.
  if (!state.fileName.isEmpty()) dialog->selectFile(state.fileName);
  return dialog;
}

QString TakeFileDialogAnswer(const QFileDialog& dialog, FileDialogState& state) {
  const QStringList chosen = dialog.selectedFiles();
  // In the platform's own form: Qt answers with '/' on Windows too, where a directory field
  // holds '\'.
  const QString path = chosen.isEmpty()
                           ? QString()
                           : QDir::toNativeSeparators(QFileInfo(chosen.first()).absoluteFilePath());
  // If the dialog reports no file, the stored name is cleared as well.
  state.fileName = path;
  // The index is found by comparing text, so of two identical entries the first is reported. If
  // nothing matches, the earlier index is kept.
  const qsizetype filterIndex = dialog.nameFilters().indexOf(dialog.selectedNameFilter());
  if (filterIndex >= 0) state.filterIndex = static_cast<int>(filterIndex);
  return path;
}

// The temporary owner lives until the end of the full expression, so the box outlasts its exec().
void QtInteraction::messageBox(const QString& text) {
  MakeMessageBox(text)->exec();
}

void QtInteraction::errorBox(const QString& text) {
  MakeErrorBox(text)->exec();
}

bool QtInteraction::confirmBox(const QString& text) {
  const auto box = MakeConfirmBox(text);
  box->exec();
  return box->clickedButton() == box->button(QMessageBox::Yes);
}

Interaction::Answer QtInteraction::questionBox(const QString& text) {
  const auto box = MakeQuestionBox(text);
  box->exec();
  if (box->clickedButton() == box->button(QMessageBox::Yes)) return Answer::Yes;
  if (box->clickedButton() == box->button(QMessageBox::No)) return Answer::No;
  // Anything other than Yes or No, Escape included, counts as Cancel.
  return Answer::Cancel;
}

std::optional<QString> QtInteraction::runFileDialog(FileDialogState& state) {
  const auto dialog = MakeFileDialog(state);
  // Leaving here keeps `state` untouched, so a cancelled dialog does not lose the earlier name or
  // file type.
  if (dialog->exec() != QDialog::Accepted) return std::nullopt;
  return TakeFileDialogAnswer(*dialog, state);
}

// The caller keeps ownership of the dialog and must read any result from it, as exec()'s return
// value is dropped.
void QtInteraction::runModal(QDialog& dialog) {
  dialog.exec();
}

}  // namespace velmor
