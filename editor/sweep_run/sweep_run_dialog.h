#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include "sweep/new_sweep.h"
#include "ui/event_boundary.h"
#include "ui/interaction.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace velmor {

// Runs at a time, unless asked otherwise: the cores less one.
int DefaultSweepJobs();

// The Run Sweep dialog: what to sweep in the file being edited, where to, with which program
// and how many runs at a time. It holds the controls; Start is the main window's.
class SweepRunDialog : public QDialog {
  Q_OBJECT

 public:
  SweepRunDialog(Interaction& interaction, const EventBoundary& boundary,
                 QWidget* parent = nullptr);

  // Fills the fields for a sweep of `base`; with no file on disk Start is disabled.
  void prepare(const QString& base, bool onDisk, const QString& program);
  // The sweep the fields ask for (the base, its style and the program are the caller's).
  sweep::SweepRequest request() const;
  int jobs() const;
  // A refusal or note of the sweep, shown in the dialog.
  void showMessage(const QString& text);
  // Asks for the program with ButtonProgram's dialog; false when none was chosen.
  bool browseProgram();

  QComboBox* SweepKeyword;
  QLineEdit* SweepValues;
  QLabel* SweepPlan;
  QSpinBox* SweepReplicates;
  QLineEdit* SweepFolder;
  QLineEdit* SweepProgram;
  QPushButton* ButtonProgram;
  QSpinBox* SweepJobs;
  QLabel* SweepMessage;
  QPushButton* ButtonStartSweep;
  QPushButton* ButtonCloseSweep;

 private:
  void keywordChanged();
  void showPlan();

  Interaction& interaction_;
  const EventBoundary& boundary_;
  QString base_;
  FileDialogState programDialog_;
};

}  // namespace velmor
