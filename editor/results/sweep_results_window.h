#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>
#include <optional>

#include "editor/results/sweep_results_reader.h"
#include "editor/results/sweep_results_view.h"
#include "editor/results/tradeoff_chart.h"
#include "ui/event_boundary.h"
#include "ui/interaction.h"

class QChartView;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace velmor {

// The Sweep Results window: the sweeps of the file being edited, the chosen sweep's trade-off
// chart and its table of settings, and how many of its runs have results. While some runs have
// none it reads the sweep again every few seconds, on a thread of its own. Not modal; closing
// it only hides it.
class SweepResultsWindow : public QWidget {
  Q_OBJECT

 public:
  // How often a sweep still running is read again, at the most.
  static constexpr int kPollMilliseconds = 2000;

  SweepResultsWindow(Interaction& interaction, const EventBoundary& boundary,
                     SweepResultsReader::ReadFunction read, QWidget* parent = nullptr);
  ~SweepResultsWindow() override;

  // Lists the sweeps of `parameterFile` (an absolute path) and reads the one chosen: the one
  // shown before while it is still listed, else the first.
  void showSweepsOf(const QString& parameterFile);

  // What is shown, and the BLM of the chosen point.
  const SweepResultsView& view() const { return view_; }
  std::optional<double> chosenValue() const;
  std::optional<std::size_t> chosenPoint() const;

  QListWidget* SweepList;
  QChartView* ResultsChart;
  QTableWidget* ResultsTable;
  QLabel* ResultsProgress;
  QPushButton* ButtonUseValue;
  QPushButton* ButtonSaveImage;

 signals:
  // "Use This Value": the chosen point's BLM.
  void valueChosen(double blm);

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  QString chosenSweep() const;
  void readChosenSweep();
  void showView(const QString& dir, const SweepResultsView& view);
  void showChart();
  std::optional<std::size_t> pointAt(QPoint place) const;
  void choosePoint(std::size_t point);
  void updateButtons();
  void saveImage();

  Interaction& interaction_;
  const EventBoundary& boundary_;
  SweepResultsReader reader_;
  QTimer poll_;
  QString shownSweep_;
  SweepResultsView view_;
  TradeoffChart chart_;
  FileDialogState imageDialog_;
};

}  // namespace velmor
