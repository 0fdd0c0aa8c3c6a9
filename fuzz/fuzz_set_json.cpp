// Arbitrary bytes as the JSON of `set --json`: it gives assignments or fails with a usage
// error (RequestError) or a ConversionError; anything else (a library's own exception, a
// crash) ends the run. Every string assigned holds no line end, NUL or Ctrl-Z.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <variant>

#include "cli/json_set.h"
#include "params/failures.h"
#include "sweep/request_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string json(reinterpret_cast<const char*>(data), size);
  try {
    const velmor::cli::JsonFile file = velmor::cli::JsonParameters(json, "fuzz.json");
    for (const velmor::cli::FieldAssignment& assignment : file.parameters) {
      if (const auto* text = std::get_if<std::string>(&assignment.value)) {
        if (text->find_first_of(std::string("\r\n\x1a\0", 4)) != std::string::npos) std::abort();
      }
    }
  } catch (const velmor::sweep::RequestError&) {
  } catch (const velmor::ConversionError&) {
  }
  return 0;
}
