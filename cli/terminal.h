#pragma once

namespace velmor::cli {

// Whether the standard error stream goes to a terminal.
bool StderrIsTerminal();

}  // namespace velmor::cli
