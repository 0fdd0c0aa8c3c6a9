#pragma once

#include <QString>
#include <QWidget>
#include <functional>

class QProgressBar;
class QPushButton;

namespace velmor {

class EventBoundary;
class SweepRunner;

// What the Sweep Results window shows of the main window's runner, under its chart: the
// progress of the sweep running and the buttons that start, cancel and resume one.
class SweepRunPanel : public QWidget {
  Q_OBJECT

 public:
  struct Commands {
    std::function<void()> runSweep;                  // opens the Run Sweep dialog
    std::function<QString()> shownSweep;             // the sweep the window shows, if any
    std::function<void(const QString&)> runMissing;  // resumes that sweep
    std::function<void()> runEnded;                  // a run ended: the window reads again
  };

  SweepRunPanel(SweepRunner& runner, const EventBoundary& boundary, Commands commands,
                QWidget* parent = nullptr);

  QProgressBar* SweepProgress;
  QPushButton* ButtonRunSweep;
  QPushButton* ButtonCancelSweep;
  QPushButton* ButtonRunMissing;

  // Shows the runner's state; its progress only while the window shows the runner's sweep.
  void refresh();

 private:
  SweepRunner& runner_;
  Commands commands_;
};

}  // namespace velmor
