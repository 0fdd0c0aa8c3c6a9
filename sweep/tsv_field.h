#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmor::sweep {

// A field of a TSV row: backslash, tab, LF and CR written as \\, \t, \n and \r.
std::string TsvField(std::string_view text);
std::string TsvFieldText(std::string_view field);  // the reverse

// A row's fields, each read back with TsvFieldText.
std::vector<std::string> TsvRow(std::string_view line);

// The lines of a text, split at LF with a CR before it removed; no empty last line.
std::vector<std::string_view> TextLines(std::string_view text);

}  // namespace velmor::sweep
