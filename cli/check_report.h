#pragma once

#include <ostream>
#include <string>

#include "check/run_check.h"

namespace velmor::cli {

// One finding a line, "FILE:LINE: error: MESSAGE [CODE]", after a line naming the run
// directory, and last "N errors, M warnings".
void WriteTextReport(const check::CheckReport& report, const std::string& runDir,
                     std::ostream& out);

// One JSON object: file, run_dir, findings, errors, warnings.
void WriteJsonReport(const check::CheckReport& report, const std::string& file,
                     const std::string& runDir, std::ostream& out);

}  // namespace velmor::cli
