#include <QDir>
#include <QFileInfo>

#include "editor/tmain.h"
#include "params/path_split.h"

namespace velmor {
namespace {

const QString kExitQuestion = QStringLiteral("Exit without saving changes?");
const QString kDiscardQuestion =
    QStringLiteral("Discard the unsaved changes and load another file?");

// `name` in the working directory, joined by the platform's separator.
QString InWorkingDirectory(const QString& name) {
  const QString directory = QDir::toNativeSeparators(QDir::currentPath());
  return QString::fromStdU16String(JoinPath(directory.toStdU16String(), name.toStdU16String()));
}

}  // namespace

// Start-up and the four commands. Each clears the unsaved-changes state last, after the show
// or the write, because showing a set runs the change rules that set it; a failure ends the
// command before that, leaving the state, the status bar and the window as far as they got.

void Tmain::setStartFile(const QString& name) {
  startFile_ = name;
}

void Tmain::FormCreate() {
  filename = QDir::isAbsolutePath(startFile_) ? QDir::toNativeSeparators(startFile_)
                                              : InWorkingDirectory(startFile_);
  if (fileStyle() == FileStyle::Formatted)
    LoadFile();
  else
    LoadFile2();
  setStatusText(filename);
  clearUnsavedChanges();
}

void Tmain::Button1Click() {
  if (!mayDiscardChanges()) return;
  const std::optional<QString> chosen = interaction_.runFileDialog(OpenDialog1);
  if (!chosen) return;
  loadChosenFile(*chosen);
}

void Tmain::loadChosenFile(const QString& path) {
  filename = path;
  sweepResultsFollowFile();
  if (fileStyle() == FileStyle::Formatted)
    LoadFile();
  else
    LoadFile2();
  setStatusText(path);
  clearUnsavedChanges();
}

// A load replaces every value of the window, so edits not yet saved are asked about first,
// as Exit does.
bool Tmain::mayDiscardChanges() {
  return !hasUnsavedChanges() || interaction_.confirmBox(kDiscardQuestion);
}

void Tmain::ButtonSaveClick() {
  // A directory of that name is no file to write to.
  const QFileInfo current(filename);
  if (!current.exists() || current.isDir()) {
    ButtonSaveAsClick();
    return;
  }
  if (!mayOverwriteDiskFile()) return;
  const bool written = fileStyle() == FileStyle::Formatted ? SaveFile() : SaveFile2();
  if (written) clearUnsavedChanges();
}

void Tmain::ButtonSaveAsClick() {
  SaveDialog2.fileName = filename;
  const std::optional<QString> chosen = interaction_.runFileDialog(SaveDialog2);
  if (!chosen) return;
  filename = *chosen;
  sweepResultsFollowFile();
  const bool written = fileStyle() == FileStyle::Formatted ? SaveFile() : SaveFile2();
  setStatusText(*chosen);
  if (written) clearUnsavedChanges();
}

void Tmain::Button3Click() {
  if (hasUnsavedChanges() && !interaction_.confirmBox(kExitQuestion)) return;
  // The close that follows has been asked about already.
  exitConfirmed_ = true;
  close();
  exitConfirmed_ = false;
}

void Tmain::RadioGroup1Click() {
  if (fileStyle() == FileStyle::Formatted) {
    interaction_.messageBox(
        QStringLiteral("Warning: Tradional Formatted Style does not support all options. See "
                       "manual for details."));
  }
  NumbersChanged();
}

// The close box asks as Exit does, so that unsaved changes are never dropped unasked.
bool Tmain::FormCloseQuery() {
  if (!exitConfirmed_ && hasUnsavedChanges() && !interaction_.confirmBox(kExitQuestion))
    return false;
  return mayStopSweepRuns();
}

}  // namespace velmor
