#include "app/plot_command.h"

#include "editor/map/map_data.h"
#include "editor/map/map_image.h"
#include "editor/results/chart_image.h"
#include "editor/results/sweep_results_view.h"
#include "map/map_loader.h"
#include "params/failures.h"
#include "ui/core_file_name.h"

namespace velmor {

namespace {

// The small multiples on the layer, when there is one; nothing when the chart is drawn.
std::optional<int> PlotMap(const std::string& dir, const std::string& image,
                           ChartImageFormat format, const std::optional<std::string>& runDir,
                           const std::optional<std::string>& layer, std::ostream& err) {
  if (!map::HasMapSupport()) {
    if (!layer) return std::nullopt;
    err << "velmor: " << map::kNoMapSupport << '\n';
    return 2;
  }
  std::optional<map::LayerRequest> request;
  if (layer) request = sweep::ParseLayerRequest(*layer);
  const MapData data = ReadMapData(FromCoreFileName(dir), runDir, request);
  if (data.noLayer) return std::nullopt;
  if (!data.failure.isEmpty()) {
    err << "velmor: " << data.failure.toStdString() << '\n';
    return 1;
  }
  if (!data.layerText.isEmpty()) err << "velmor: " << data.layerText.toStdString() << '\n';
  try {
    WriteMapImage(data, format, FromCoreFileName(image));
  } catch (const FileAccessError& error) {
    err << "velmor: " << image << ": " << FailureText(error.what()) << '\n';
    return 1;
  }
  return 0;
}

}  // namespace

int PlotSweep(const std::string& dir, const std::string& image,
              const std::optional<std::string>& runDir, const std::optional<std::string>& layer,
              std::ostream& err) {
  const QString imagePath = FromCoreFileName(image);
  const std::optional<ChartImageFormat> format = ChartImageFormatOf(imagePath);
  if (!format) {
    err << "velmor: --plot writes IMAGE.png or IMAGE.svg, not '" << image << "'\n";
    return 2;
  }
  if (const std::optional<int> status = PlotMap(dir, image, *format, runDir, layer, err)) {
    return *status;
  }
  const SweepResultsView view = ReadSweepView(FromCoreFileName(dir), runDir);
  if (!view.failure.isEmpty()) {
    err << "velmor: " << view.failure.toStdString() << '\n';
    return 1;
  }
  if (view.chart.points.empty()) {
    err << "velmor: " << dir << ": " << view.chart.note.toStdString() << '\n';
    return 1;
  }
  try {
    WriteChartImage(view.chart, *format, imagePath);
  } catch (const FileAccessError& error) {
    err << "velmor: " << image << ": " << FailureText(error.what()) << '\n';
    return 1;
  }
  if (view.runsWithResults < view.runs) {
    err << "velmor: " << dir << ": " << view.runsWithResults << " of " << view.runs
        << " runs have results\n";
  }
  return 0;
}

}  // namespace velmor
