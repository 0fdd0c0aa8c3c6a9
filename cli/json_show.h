#pragma once

#include <string>

#include "params/parameter_file.h"

namespace velmor::cli {

// `show --json`: one object with the style, the parameters by keyword in declared order (the
// formatted style: only those it holds), the missing keywords, the kept lines and the tail
// from a Ctrl-Z on (null without one), these two byte for byte.
std::string ParametersJson(const LoadedFile& file, FileStyle style);

}  // namespace velmor::cli
