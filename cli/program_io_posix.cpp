#include "cli/program_io.h"

namespace velmor::cli {

std::vector<std::string> ProgramArguments(int argc, char** argv) {
  return std::vector<std::string>(argv + 1, argv + argc);
}

void UseBinaryStandardStreams() {
  // The streams carry bytes as written already.
}

}  // namespace velmor::cli
