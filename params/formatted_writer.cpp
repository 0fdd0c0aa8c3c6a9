/*
 * Builds the complete file text in memory, one CR LF line for each entry of FormattedLines(),
 * before ReplaceFileContent gets it. The caller's params take on the writer's defaults.
 */
#include "params/formatted_file.h"
#include "params/text_file.h"
#include "params/written_values_p.h"

namespace velmor {

std::string FormattedFileText(TRunParameters& params, const ThresholdValues& threshold) {
  ApplyWriterDefaults(params, FormattedLines());
  // Taken after the defaults are applied, so that it is derived from them.
  const TRunParameters written = WrittenValues(params, threshold);
  std::string text;
  text.reserve(1024);
  for (const FieldInfo* field : FormattedLines()) {
    if (IsVersion(*field)) {
      text += "3.1";  // the style's own version, whatever the set holds
    } else {
      text += FieldFileText(written, *field);
    }
    text += "\r\n";
  }
  return text;
}

void WriteFormattedFile(TRunParameters& params, const ThresholdValues& threshold,
                        const std::string& filename) {
  ReplaceFileContent(filename, FormattedFileText(params, threshold));
}

}  // namespace velmor
