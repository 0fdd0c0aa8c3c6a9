/*
 * Reads one parameter file twice, first as text for its lines and then through the reader of its
 * style for its values, and bundles both into a check request.
 */
#include "cli/check_input.h"

#include "check/velmor_set.h"
#include "params/formatted_file.h"
#include "params/text_file.h"

namespace velmor::cli {

check::CheckRequest ReadCheckInput(const std::string& path, FileStyle style) {
  check::CheckRequest request;
  request.parameterFile = path;
  request.lines = check::ParameterFileLines(ReadTextFile(path));
  request.style = style;
  if (style == FileStyle::Formatted) {
    ReadFormattedFile(request.params, path);
  } else {
    request.params = check::ReadVelmorSet(path);
  }
  return request;
}

}  // namespace velmor::cli
