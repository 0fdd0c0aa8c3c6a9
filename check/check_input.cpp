/*
 * Fills a request from one path, which goes first to the byte reader for the lines and then to the
 * style's own reader for the parameters. runDir is left for the caller.
 */
#include "check/check_input.h"

#include "check/velmor_set.h"
#include "params/formatted_file.h"
#include "params/text_file.h"

namespace velmor::check {

CheckRequest ReadCheckInput(const std::string& path, FileStyle style) {
  CheckRequest request;
  request.parameterFile = path;
  ParameterText text = SplitParameterText(ReadFileBytes(path));
  request.lines = std::move(text.lines);
  if (style == FileStyle::Freeform) request.beyond = std::move(text.beyond);
  request.style = style;
  if (style == FileStyle::Formatted) {
    ReadFormattedFile(request.params, path);
  } else {
    request.params = ReadVelmorSet(path);
  }
  return request;
}

}  // namespace velmor::check
