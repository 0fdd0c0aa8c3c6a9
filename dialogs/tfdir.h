#pragma once

#include <QDialog>
#include <QString>
#include <functional>

#include "dialogs/directory_list_box.h"
#include "ui/event_boundary.h"

class QKeyEvent;
class QLineEdit;
class QPushButton;
class QShowEvent;

namespace velmor {

// The directory chooser: the user opens a directory in the tree list and OK
// hands it to the main window's input or output directory field, as `mode` says. One instance
// lives as long as the program and keeps its open directory between uses, also after Cancel.
class TFdir : public QDialog {
  Q_OBJECT

 public:
  // Where OK puts its answer: the main window's input directory field (Edit17) for mode 1,
  // its output directory field (Edit18) for mode 2. Setting a field runs its change rule,
  // which may throw.
  struct DirectoryFields {
    std::function<void(const QString& directory)> setInputDirectory;
    std::function<void(const QString& directory)> setOutputDirectory;
  };
  // Created hidden, with mode 0 and the list at the working directory. The user's actions in
  // this window run through `boundary` (the main window's), so that a failure ends in its error
  // box while this window stays open.
  explicit TFdir(const EventBoundary& boundary, QWidget* parent = nullptr);

  void setDirectoryFields(DirectoryFields fields);

  DirectoryListBox* DirectoryListBox1;
  QLineEdit* Edit1;
  QPushButton* Button1;  // OK
  QPushButton* Button2;  // Cancel
  // 1: OK fills the input directory field, 2: the output directory field, other: none.
  int mode = 0;

  void FormShow();
  void DirectoryListBox1Change();
  // Throws what the field's change rule throws; the window then stays open.
  void Button1Click();
  void Button2Click();

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  DirectoryFields fields_;
  const EventBoundary& boundary_;
};

}  // namespace velmor
