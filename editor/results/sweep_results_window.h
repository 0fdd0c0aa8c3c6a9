#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "editor/results/sweep_results_reader.h"
#include "editor/results/sweep_results_view.h"
#include "editor/results/tradeoff_chart.h"
#include "ui/event_boundary.h"
#include "ui/interaction.h"

class QChartView;
namespace velmor {
class MapPanel;
}
class QHBoxLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace velmor {

// The Sweep Results window: the sweeps of the file being edited, the chosen sweep's chart (in
// its own tab) and its table of settings, how many of its runs have results, and what "Use
// This Value" did. While it is open it reads the chosen sweep again every few seconds, on a
// thread of its own, and less often while the sweep does not read. Not modal; closing it only
// hides it.
class SweepResultsWindow : public QWidget {
  Q_OBJECT

 public:
  // How often the chosen sweep is read again, at the least; after each read that fails, twice
  // as long, up to the longest.
  static constexpr int kPollMilliseconds = 2000;
  static constexpr int kLongestPollMilliseconds = 60000;

  // Puts the chosen value into the main window's field as typing would and returns the name of
  // that field; empty when the value goes into no field (an SPF copy to choose).
  using UseValue = std::function<QString(const ChartValue& value)>;

  SweepResultsWindow(Interaction& interaction, const EventBoundary& boundary,
                     SweepResultsReader::ReadFunction read, UseValue useValue,
                     QWidget* parent = nullptr);
  ~SweepResultsWindow() override;

  // Lists the sweeps of `parameterFile` (an absolute path) and reads the one chosen: the one
  // shown before while it is still listed, else the first. Both happen on the reading thread.
  void showSweepsOf(const QString& parameterFile);

  // What is shown, and the chart point of the chosen row.
  const SweepResultsView& view() const { return view_; }
  std::optional<std::size_t> chosenPoint() const;
  // The chart as drawn: its series and where it draws each point.
  const TradeoffChart& chart() const { return chart_; }

  // For the main window's sweep runner: its panel goes above the foot; the sweep shown; a sweep
  // to choose when the list next comes, while it is listed; a read of the shown sweep now.
  void addRunPanel(QWidget* panel);
  const QString& shownSweep() const { return shownSweep_; }
  void chooseSweep(const QString& dir) { wantedSweep_ = dir; }
  void readAgain();

  QListWidget* SweepList;
  QTabWidget* ResultsTabs;
  QWidget* TradeoffPage;
  QChartView* ResultsChart;
  QLabel* ResultsAdvice;
  MapPanel* MapPage;  // the "Map" tab
  QTableWidget* ResultsTable;
  QLabel* ResultsProgress;
  QLabel* ResultsNote;
  QPushButton* ButtonUseValue;
  QPushButton* ButtonSaveImage;

 signals:
  void shownSweepChanged();

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void makeListAndTable();
  void makeChartTab();
  void makeFooter();
  void layOut();
  void connectEntries();
  // `handler` as the entry of a user's action: through the event boundary.
  std::function<void()> entry(std::function<void()> handler);

  QString chosenSweep() const;
  void showSweepList(const QString& parameterFile, const std::vector<ListedSweep>& sweeps);
  void readChosenSweep();
  void pollLater();
  void showView(const QString& dir, const SweepResultsView& view);
  void showTable(const SweepResultsView& view, bool keepRow);
  void showChart();
  void mouseOnChart(const QMouseEvent& event);
  void choosePoint(std::size_t point);
  void updateButtons();
  void useValue();
  void saveImage();

  Interaction& interaction_;
  const EventBoundary& boundary_;
  UseValue useValue_;
  SweepResultsReader reader_;
  QTimer poll_;
  int failedReads_ = 0;  // in a row, of the sweep shown
  QString parameterFile_;
  QString shownSweep_;
  QString readId_;  // the id of the shown sweep as last read
  QString wantedSweep_;
  SweepResultsView view_;
  TradeoffChart chart_;
  FileDialogState imageDialog_;
  QHBoxLayout* footer_ = nullptr;
};

}  // namespace velmor
