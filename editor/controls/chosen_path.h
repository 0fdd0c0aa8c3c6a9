#pragma once

#include <QString>

namespace velmor {

// A full path from a file dialog, split at its last separator.
struct ChosenPath {
  // The text before the last separator; the separator itself stays when it is the first
  // character or directly follows another separator (or, on Windows, a drive's ':'), so a file
  // in the root gives the root with its separator and a deeper file its directory without one.
  QString directory;
  // The bare file name: the text after the last separator.
  QString name;
};

// Splits at the platform's separators: '/' here, '\', '/' and ':' on Windows.
ChosenPath SplitChosenPath(const QString& path);

}  // namespace velmor
