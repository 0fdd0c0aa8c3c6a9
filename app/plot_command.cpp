/*
 * Checks the image suffix, reads the sweep and writes its chart, returning at the first step that
 * fails. The suffix comes first, so a wrong one is reported without reading the sweep.
 */
#include "app/plot_command.h"

#include "editor/results/chart_image.h"
#include "editor/results/sweep_results_view.h"
#include "params/failures.h"
#include "ui/core_file_name.h"

namespace velmor {

int PlotSweep(const std::string& dir, const std::string& image,
              const std::optional<std::string>& runDir, std::ostream& err) {
  const QString imagePath = FromCoreFileName(image);
  const std::optional<ChartImageFormat> format = ChartImageFormatOf(imagePath);
  if (!format) {
    err << "velmor: --plot writes IMAGE.png or IMAGE.svg, not '" << image << "'\n";
    return 2;
  }
  const SweepResultsView view = ReadSweepView(FromCoreFileName(dir), runDir);
  if (!view.failure.isEmpty()) {
    err << "velmor: " << view.failure.toStdString() << '\n';
    return 1;
  }
  // A sweep can be read without failure and still give no points; the chart's note is then the
  // message.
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
  // Reached only once the image is written, so 7 of 10 runs with results gives a notice and still
  // status 0.
  if (view.runsWithResults < view.runs) {
    err << "velmor: " << dir << ": " << view.runsWithResults << " of " << view.runs
        << " runs have results\n";
  }
  return 0;
}

}  // namespace velmor
