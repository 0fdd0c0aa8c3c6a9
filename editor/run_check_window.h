#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "check/run_check.h"

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace velmor {

// The run-check window: the findings of the latest check, one a row (severity icon,
// file:line, message), the run directory it used, and Check Again. Not modal; closing it only
// hides it. Enter or a double-click on a finding asks for the control it concerns.
class RunCheckWindow : public QWidget {
  Q_OBJECT

 public:
  explicit RunCheckWindow(QWidget* parent = nullptr);

  void showChecking();
  void showReport(const check::CheckReport& report, const QString& runDirectory);

  QTreeWidget* findings() const { return findings_; }
  QPushButton* checkAgainButton() const { return checkAgain_; }
  QLabel* runDirectoryLabel() const { return runDirectory_; }
  QLabel* summaryLabel() const { return summary_; }
  // The chosen finding's whole message, which its row may cut short.
  QLabel* findingText() const { return findingText_; }

 signals:
  void checkAgainClicked();
  // The finding whose row was chosen.
  void findingChosen(const check::Finding& finding);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void choose(QTreeWidgetItem* item);

  QLabel* runDirectory_;
  QLabel* summary_;
  QTreeWidget* findings_;
  QLabel* findingText_;
  QPushButton* checkAgain_;
  std::vector<check::Finding> shown_;  // one a row
};

// "file:line", or the file alone for a finding without a line.
QString FindingPlace(const check::Finding& finding);

}  // namespace velmor
