#pragma once

#include <QDialog>
#include <QString>
#include <exception>
#include <functional>

#include "directory_list_box.h"

class QKeyEvent;
class QLineEdit;
class QPushButton;
class QShowEvent;

namespace velmor {

// The directory chooser (module Unit1): the user opens a directory in the tree list and OK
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
  // Reports a failure that ended one of the user's actions in this window (the main window's
  // error box); the window stays open.
  using ErrorReport = std::function<void(const std::exception& failure)>;

  // Created hidden, with mode 0 and the list at the working directory.
  explicit TFdir(QWidget* parent = nullptr);

  void setDirectoryFields(DirectoryFields fields);
  void setErrorReport(ErrorReport report);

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
  // Runs one user action; a failure in it is reported, never passed into Qt's event loop.
  void runUserAction(const std::function<void()>& action);

  DirectoryFields fields_;
  ErrorReport report_;
};

}  // namespace velmor
