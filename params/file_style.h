#pragma once

namespace velmor {

// The two styles of parameter file: item 0 and item 1 of the "Input file type" radio group.
enum class FileStyle { Formatted, Freeform };

constexpr FileStyle OtherStyle(FileStyle style) {
  return style == FileStyle::Formatted ? FileStyle::Freeform : FileStyle::Formatted;
}

}  // namespace velmor
