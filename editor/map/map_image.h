#pragma once

#include <QByteArray>
#include <QString>

#include "editor/map/map_data.h"
#include "editor/results/chart_image.h"

namespace velmor {

// The best solutions of every setting side by side with the legend, drawn without a window in
// `format`: what `velmor --plot --layer` writes.
QByteArray MapImageBytes(const MapData& data, ChartImageFormat format);

// Writes it to `path`, replacing the file only once the new one is whole. Throws
// FileAccessError.
void WriteMapImage(const MapData& data, ChartImageFormat format, const QString& path);

}  // namespace velmor
