#include "check/check_input.h"

#include "check/velmor_set.h"
#include "params/file_system.h"
#include "params/formatted_file.h"

namespace velmor::check {

namespace {

// The file's bytes, a Ctrl-Z and what follows it included.
std::string ReadWholeFile(const std::string& path) {
  const file_system::Handle file = file_system::OpenForReading(path);
  std::string content;
  try {
    std::size_t used = 0;
    content.resize(file_system::SizeHint(file) + 4096);
    for (;;) {
      if (used == content.size()) content.resize(content.size() * 2);
      const std::size_t count =
          file_system::ReadSome(file, content.data() + used, content.size() - used, path);
      if (count == 0) break;
      used += count;
    }
    content.resize(used);
  } catch (...) {
    file_system::CloseQuietly(file);
    throw;
  }
  file_system::Close(file, path);
  return content;
}

}  // namespace

CheckRequest ReadCheckInput(const std::string& path, FileStyle style) {
  CheckRequest request;
  request.parameterFile = path;
  ParameterText text = SplitParameterText(ReadWholeFile(path));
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
