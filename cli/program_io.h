#pragma once

#include <string>
#include <vector>

namespace velmor::cli {

// The arguments after the program's name as the core takes file names: as the system passed
// them, on Windows in UTF-8 whatever the code page.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// The standard output and error carry exactly the bytes written: a line ends in LF alone on
// every platform.
void UseBinaryStandardStreams();

}  // namespace velmor::cli
