/*
 * Keeps a map in step with the sweep given to showSweep(): read() loads the map data on a worker
 * thread, and deliver() takes it back on the widget's thread, hands it to the map and reads again
 * if the sweep or its count of results has changed meanwhile. `dir_` and `version_` say what is
 * wanted, `shownDir_` and `shownVersion_` what the map holds. These fields are touched on the
 * widget's thread only, and `reading_` allows one read at a time.
 */
#include "editor/map/map_panel.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "map/map_loader.h"
#include "sweep/recorded_layer.h"
#include "ui/core_file_name.h"

namespace velmor {

MapPanel::MapPanel(Interaction& interaction, const EventBoundary& boundary, QWidget* parent)
    : QWidget(parent), interaction_(interaction), boundary_(boundary) {
  MapMode = new QComboBox(this);
  MapMode->setObjectName(QStringLiteral("MapMode"));
  // The order counts: the handler below takes index 1 for selection frequency.
  MapMode->addItem(MapModeName(MapModeKind::BestSolution));
  MapMode->addItem(MapModeName(MapModeKind::SelectionFrequency));
  ButtonAllSettings = new QPushButton(QStringLiteral("All Settings"), this);
  ButtonAllSettings->setObjectName(QStringLiteral("ButtonAllSettings"));
  ButtonAllSettings->setCheckable(true);
  ButtonZoomFit = new QPushButton(QStringLiteral("Zoom to Fit"), this);
  ButtonZoomFit->setObjectName(QStringLiteral("ButtonZoomFit"));
  ButtonLayer = new QPushButton(QStringLiteral("Planning Unit Layer…"), this);
  ButtonLayer->setObjectName(QStringLiteral("ButtonLayer"));
  Map = new SolutionMap(this);
  MapNote = new QLabel(this);
  MapNote->setObjectName(QStringLiteral("MapNote"));
  MapNote->setWordWrap(true);
  MapHover = new QLabel(this);
  MapHover->setObjectName(QStringLiteral("MapHover"));

  auto* controls = new QHBoxLayout;
  controls->addWidget(MapMode);
  controls->addWidget(ButtonAllSettings);
  controls->addWidget(ButtonZoomFit);
  controls->addStretch(1);
  controls->addWidget(ButtonLayer);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(controls);
  layout->addWidget(Map, 1);
  layout->addWidget(MapHover);
  layout->addWidget(MapNote);

  layerDialog_.kind = FileDialogState::Kind::Open;
  layerDialog_.objectName = QStringLiteral("LayerDialog");
  layerDialog_.title = QStringLiteral("Planning Unit Layer");
  layerDialog_.filter = QStringLiteral(
      "Planning unit layers (*.gpkg *.shp *.geojson *.json *.fgb *.kml *.gml *.sqlite *.tab)|"
      "*.gpkg;*.shp;*.geojson;*.json;*.fgb;*.kml;*.gml;*.sqlite;*.tab|All files (*.*)|*.*");

  connect(MapMode, &QComboBox::activated, this, [this](int index) {
    boundary_.run([this, index] {
      Map->setMode(index == 1 ? MapModeKind::SelectionFrequency : MapModeKind::BestSolution);
    });
  });
  connect(ButtonAllSettings, &QPushButton::toggled, this, [this](bool all) {
    boundary_.run([this, all] {
      Map->setAllSettings(all);
      // The small multiples show the whole layer whatever the zoom, so there is nothing to fit.
      ButtonZoomFit->setEnabled(!all);
    });
  });
  connect(ButtonZoomFit, &QPushButton::clicked, this,
          [this] { boundary_.run([this] { Map->zoomToFit(); }); });
  connect(ButtonLayer, &QPushButton::clicked, this,
          [this] { boundary_.run([this] { chooseLayer(); }); });
  connect(Map, &SolutionMap::hoverChanged, MapHover, &QLabel::setText);
  connect(Map, &SolutionMap::settingClicked, this, [this](std::size_t setting) {
    boundary_.run([this, setting] {
      Map->setSetting(setting);
      emit settingChosen(setting);
    });
  });
  ButtonLayer->setEnabled(false);
}

// Destroying `thread_` joins it, so closing the panel during a read waits until the read ends.
MapPanel::~MapPanel() = default;

void MapPanel::showSweep(const QString& dir, std::size_t runsWithResults) {
  dir_ = dir;
  version_ = runsWithResults;
  ButtonLayer->setEnabled(!dir.isEmpty() && map::HasMapSupport());
  // A hidden panel only notes the sweep; showEvent() reads it once the panel is shown.
  if (isVisible()) read();
}

void MapPanel::chooseSetting(std::optional<std::size_t> setting) {
  Map->setSetting(setting);
  // The note depends on the setting as well as on the data, so it is written anew.
  showNote();
}

void MapPanel::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  read();
}

void MapPanel::read() {
  // Data that holds only a failure counts as shown too, so a failed read is not repeated until the
  // sweep, the count or the layer changes.
  if (reading_ || (dir_ == shownDir_ && version_ == shownVersion_ && Map->data())) return;
  if (dir_.isEmpty()) {
    shownDir_.clear();
    Map->setData(nullptr);
    MapNote->clear();
    return;
  }
  if (!map::HasMapSupport()) {
    MapNote->setText(QString::fromUtf8(map::kNoMapSupport));
    return;
  }
  reading_ = true;
  MapNote->setText(QStringLiteral("Reading the planning unit layer…"));
  QPointer<MapPanel> self(this);
  const QString dir = dir_;
  const std::size_t version = version_;
  // `reading_` was false, so the last thread has already posted its result and the wait is short.
  if (thread_.joinable()) thread_.join();
  thread_ = std::jthread([self, dir, version] {
    // An exception leaving a thread's function would end the program; ReadMapData reports failures
    // in the data instead.
    auto data = std::make_shared<const MapData>(ReadMapData(dir, std::nullopt, std::nullopt));
    QMetaObject::invokeMethod(
        self,
        [self, dir, version, data] {
          if (self) self->deliver(dir, version, data);
        },
        Qt::QueuedConnection);
  });
}

void MapPanel::deliver(const QString& dir, std::size_t version,
                       std::shared_ptr<const MapData> data) {
  reading_ = false;
  // Zoom and pan stay while more runs of the same sweep finish.
  const bool same = dir == shownDir_ && Map->data() && Map->data()->scene && data->scene &&
                    Map->data()->scene->featureCount() == data->scene->featureCount();
  // `same` has to be worked out before this, since it compares with the sweep shown until now.
  shownDir_ = dir;
  shownVersion_ = version;
  Map->setData(data, same);
  showNote();
  // read() turns requests away while one is under way; this catches up with them. If the sweep was
  // closed meanwhile, read() empties the map.
  if (dir != dir_ || version != version_) read();
}

void MapPanel::showNote() {
  const MapData* data = Map->data();
  if (!data) return;
  if (!data->failure.isEmpty()) {
    MapNote->setText(data->failure);
    return;
  }
  QString text = data->layerText;
  const std::optional<std::size_t> setting = Map->setting();
  // The chosen setting may lie past the end of newly read data.
  if (setting && *setting < data->settings.size()) {
    const map::SettingSolutions& solutions = data->settings[*setting].solutions;
    if (solutions.fromTrenovasBest) {
      text += QStringLiteral(
          ". The best solution is Trenova's own _best, which may not be the run with the lowest "
          "score: turn SAVERUN on for each run's");
    }
  }
  MapNote->setText(text);
}

void MapPanel::chooseLayer() {
  if (dir_.isEmpty()) return;
  // The dialog first opens in the folder that holds the sweep's: for /runs/a that is /runs.
  if (layerDialog_.initialDir.isEmpty()) layerDialog_.initialDir = QFileInfo(dir_).path();
  const std::optional<QString> chosen = interaction_.runFileDialog(layerDialog_);
  if (!chosen) return;
  // Recorded before the read, as read() names no layer and ReadMapData then falls back on the
  // recorded one.
  sweep::RecordSweepLayer(CoreFileName(dir_), {CoreFileName(*chosen), ""});
  // An empty name cannot equal `dir_` here, so read() does not take the map for current, and the
  // next data delivered is fitted to the view afresh.
  shownDir_.clear();
  read();
}

}  // namespace velmor
