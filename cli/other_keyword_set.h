#pragma once

#include <ostream>
#include <string>

#include "params/parameter_file.h"
#include "params/trenova_keywords.h"

namespace velmor::cli {

// A keyword Trenova reads that Velmor's set does not carry (SAVESPEC, MATRIXSPORDERNAME),
// or nullptr.
const TrenovaKeyword* OtherTrenovaKeyword(std::string_view name);

// Throws UsageError when `value` is not one Trenova reads whole for `keyword`.
void CheckOtherKeywordValue(const TrenovaKeyword& keyword, const std::string& value);

// Gives `keyword` `value` in the kept lines of `file`: edits the plain "KEYWORD value" kept
// line Trenova takes it from, or adds one after the kept lines where no line has it. Where
// Trenova would take it from another line, in the formatted style, for CM and for
// CONNECTIONNAME while BOUNDNAME is set, prints why on `err` and returns false.
bool SetOtherKeyword(LoadedFile& file, const std::string& path, FileStyle style,
                     const TrenovaKeyword& keyword, const std::string& value, std::ostream& err);

}  // namespace velmor::cli
