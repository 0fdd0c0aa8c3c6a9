/*
 * Prints what the sweep functions find about kept lines, one message a line after the program's
 * name, and leaves the file unchanged.
 */
#include "cli/kept_line_refusal.h"

namespace velmor::cli {

// SetOtherKeyword passes as own the index of the line it is about to replace.
bool KeptLineOverrides(const LoadedFile& file, const std::string& path, std::string_view keyword,
                       std::ostream& err, std::optional<std::size_t> own) {
  const std::optional<std::string> reason = sweep::KeptLineOverride(file, path, keyword, own);
  if (reason) err << "velmor-cli: " << *reason << '\n';
  return reason.has_value();
}

void ListDroppedLines(const LoadedFile& file, const std::string& path, std::ostream& err) {
  for (const std::string& note : sweep::DroppedLineNotes(file, path)) {
    err << "velmor-cli: " << note << '\n';
  }
}

}  // namespace velmor::cli
