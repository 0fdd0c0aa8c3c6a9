#pragma once

#include <ostream>
#include <string>

#include "check/run_check.h"

namespace velmor::cli {

// One finding (a cause) a line, "FILE:LINE: error: MESSAGE [CODE]", with "(and N more lines)"
// before the code for a cause on several lines, after a line naming the run directory, and
// last "N errors, M warnings".
void WriteTextReport(const check::CheckReport& report, const std::string& runDir,
                     std::ostream& out);

// One JSON object: file, run_dir, findings (each with its first line, its count of lines and
// the first of them), errors, warnings.
void WriteJsonReport(const check::CheckReport& report, const std::string& file,
                     const std::string& runDir, std::ostream& out);

}  // namespace velmor::cli
