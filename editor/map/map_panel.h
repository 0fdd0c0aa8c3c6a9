#pragma once

#include <QString>
#include <QWidget>
#include <memory>
#include <optional>
#include <thread>

#include "editor/map/map_data.h"
#include "editor/map/solution_map.h"
#include "ui/event_boundary.h"
#include "ui/interaction.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace velmor {

// The Sweep Results window's map: the controls over a SolutionMap. The sweep's layer and
// solutions are read on a thread of their own, when the panel is first shown and again when
// more runs have results; the map module (and with it GDAL) is loaded only then.
class MapPanel : public QWidget {
  Q_OBJECT

 public:
  MapPanel(Interaction& interaction, const EventBoundary& boundary, QWidget* parent = nullptr);
  ~MapPanel() override;

  // The sweep shown and how many of its runs have results, which the map follows.
  void showSweep(const QString& dir, std::size_t runsWithResults);
  // The setting chosen in the window (its row), or none.
  void chooseSetting(std::optional<std::size_t> setting);
  bool isReading() const { return reading_; }

  QComboBox* MapMode;
  QPushButton* ButtonAllSettings;
  QPushButton* ButtonZoomFit;
  QPushButton* ButtonLayer;
  SolutionMap* Map;
  QLabel* MapNote;
  QLabel* MapHover;

 signals:
  // A click on a setting's small multiple.
  void settingChosen(std::size_t setting);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void read();
  void deliver(const QString& dir, std::size_t version, std::shared_ptr<const MapData> data);
  void chooseLayer();
  void showNote();

  Interaction& interaction_;
  const EventBoundary& boundary_;
  QString dir_;
  std::size_t version_ = 0;
  QString shownDir_;  // what the map shows
  std::size_t shownVersion_ = 0;
  bool reading_ = false;
  FileDialogState layerDialog_;
  std::jthread thread_;
};

}  // namespace velmor
