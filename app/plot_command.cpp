/*
 * Draws a sweep into an image file and gives the exit status of the command, with every message
 * going to the stream passed in. PlotSweep guards Plot against running out of memory. Plot settles
 * the image format, refuses an image that would replace a file of the sweep, then tries the map
 * and falls back to the chart. PlotMap steers that choice: an empty result means go on to the
 * chart, while any number is the final status.
 */
#include "app/plot_command.h"

#include <new>

#include "editor/map/map_data.h"
#include "editor/map/map_image.h"
#include "editor/results/chart_image.h"
#include "editor/results/sweep_results_view.h"
#include "map/map_loader.h"
#include "params/failures.h"
#include "sweep/shown_text.h"
#include "sweep/sweep_failure.h"
#include "sweep/sweep_files.h"
#include "ui/core_file_name.h"

namespace velmor {

namespace {

using sweep::Escaped;

// An image in place of a file of the sweep would lose that file: through a link too. A sweep
// that does not read is said by what reads it next, before anything is written.
bool LandsOnTheSweep(const std::string& dir, const std::string& image,
                     const std::optional<std::string>& runDir, std::ostream& err) {
  std::optional<std::string> file;
  try {
    file = sweep::SweepFileAt(dir, runDir, image);
  } catch (const FileAccessError&) {
    return false;
  } catch (const sweep::SweepFormatError&) {
    return false;
  }
  if (file) {
    err << "velmor: " << Escaped(image) << " is " << Escaped(*file) << ", of the sweep "
        << Escaped(dir) << ": choose another IMAGE (nothing was written)\n";
  }
  return file.has_value();
}

// The small multiples on the layer, when there is one; nothing when the chart is drawn.
std::optional<int> PlotMap(const std::string& dir, const std::string& image,
                           ChartImageFormat format, const std::optional<std::string>& runDir,
                           const std::optional<std::string>& layer, std::ostream& err) {
  if (!map::HasMapSupport()) {
    // Without map support a sweep can still be drawn as a chart, unless a layer was named: that
    // request cannot be met, so it ends with an error rather than another picture.
    if (!layer) return std::nullopt;
    err << "velmor: " << map::kNoMapSupport << '\n';
    return 2;
  }
  // Stays empty when no layer was named, which leaves the choice of layer to ReadMapData.
  std::optional<map::LayerRequest> request;
  if (layer) request = sweep::ParseLayerRequest(*layer);
  const MapData data = ReadMapData(FromCoreFileName(dir), runDir, request);
  // Tested before the failure text, so that having no layer leads to the chart and not to an
  // error.
  if (data.noLayer) return std::nullopt;
  if (!data.failure.isEmpty()) {
    err << "velmor: " << Escaped(data.failure.toStdString()) << '\n';
    return 1;
  }
  if (!data.layerText.isEmpty()) err << "velmor: " << data.layerText.toStdString() << '\n';
  try {
    WriteMapImage(data, format, FromCoreFileName(image));
  } catch (const FileAccessError& error) {
    err << "velmor: " << image << ": " << FailureText(error.what()) << '\n';
    return 1;
  }
  // A present 0 is not the same as an empty optional: it tells Plot that the image is written.
  return 0;
}

int Plot(const std::string& dir, const std::string& image, const std::optional<std::string>& runDir,
         const std::optional<std::string>& layer, bool chart, std::ostream& err) {
  const QString imagePath = FromCoreFileName(image);
  const std::optional<ChartImageFormat> format = ChartImageFormatOf(imagePath);
  if (!format) {
    err << "velmor: --plot writes IMAGE.png or IMAGE.svg, not '" << image << "'\n";
    return 2;
  }
  // Must come before both ways of drawing, since either one writes to the image path.
  if (LandsOnTheSweep(dir, image, runDir, err)) return 2;
  // The condition asks whether a status is present, not whether it is nonzero, so a map written
  // with status 0 also returns here. With `chart` set PlotMap is not called at all.
  if (const std::optional<int> status =
          chart ? std::nullopt : PlotMap(dir, image, *format, runDir, layer, err)) {
    return *status;
  }
  const SweepResultsView view = ReadSweepView(FromCoreFileName(dir), runDir);
  if (!view.failure.isEmpty()) {
    err << "velmor: " << Escaped(view.failure.toStdString()) << '\n';
    return 1;
  }
  // The sweep was read but gives nothing to plot; the chart's note is reported and no image is
  // written.
  if (view.chart.points.empty()) {
    err << "velmor: " << Escaped(dir) << ": " << Escaped(view.chart.note.toStdString()) << '\n';
    return 1;
  }
  try {
    WriteChartImage(view.chart, *format, imagePath);
  } catch (const FileAccessError& error) {
    err << "velmor: " << Escaped(image) << ": " << Escaped(FailureText(error.what())) << '\n';
    return 1;
  }
  // Runs without results do not make the command fail: with 7 of 10 done, the chart is already
  // written, the count is reported and the status stays 0.
  if (view.runsWithResults < view.runs) {
    err << "velmor: " << Escaped(dir) << ": " << view.runsWithResults << " of " << view.runs
        << " runs have results\n";
  }
  return 0;
}

}  // namespace

int PlotSweep(const std::string& dir, const std::string& image,
              const std::optional<std::string>& runDir, const std::optional<std::string>& layer,
              bool chart, std::ostream& err) {
  try {
    return Plot(dir, image, runDir, layer, chart, err);
  } catch (const std::bad_alloc&) {
    // The image is written whole at the end: nothing was.
    err << "velmor: " << kNotEnoughMemoryText << '\n';
    return 1;
  }
}

}  // namespace velmor
