#pragma once

#include <string>
#include <string_view>

namespace velmor::cli {

// The bash completion of the companion: `script` (the completion's own logic) with its
// placeholders filled from the command table and the parameters' keywords and names:
// @PROGRAM_OPTIONS@, @COMMANDS@, @COMMAND_CASES@, @VALUE_CASES@, @KEYWORDS@, @FIELDS@ and
// @OTHER_KEYWORDS@. Throws std::invalid_argument when one of them is missing.
std::string CompletionScript(std::string_view script);

}  // namespace velmor::cli
