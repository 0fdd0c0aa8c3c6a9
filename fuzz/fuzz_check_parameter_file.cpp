// Arbitrary bytes as a freeform parameter file: the check of what Trenova makes of it never
// fails and never crashes, and its findings name the file, on lines it has (those past a
// Ctrl-Z included), at most 20 causes of a code.

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "check/parameter_file_check.h"
#include "check/velmor_set.h"
#include "fuzz/check_input_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace check = velmor::check;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const check::ParameterText text = check::SplitParameterText(bytes);
  const std::uint64_t lines = text.lines.size() + text.beyond.afterCtrlZ.size() + 1;
  constexpr const char* kName = "fuzzed.dat";
  const check::ParameterFileResult result = check::CheckParameterFile(
      check::VelmorSetOf(bytes), text.lines, velmor::FileStyle::Freeform, kName, text.beyond);
  velmor::fuzz::CheckFindings(result.findings, kName, lines);
  return 0;
}
