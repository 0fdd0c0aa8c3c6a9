// Arbitrary bytes as a freeform parameter file: the read either completes or fails with one
// of the two failure types, under either decimal separator; the kept lines never fail, and
// neither they nor a string read hold a CR or LF.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/read_guard.h"
#include "params/freeform_file.h"
#include "params/parameter_fields.h"
#include "params/value_text.h"

namespace {

// How many keywords a read may report missing.
std::size_t WarningKeywords() {
  static const std::size_t count = [] {
    std::size_t n = 0;
    for (const velmor::FieldInfo& field : velmor::DeclaredFields()) n += field.warns;
    return n;
  }();
  return count;
}

// A read that went through leaves every string within its capacity, without blanks or
// control characters at its start (its end may be blank where the cut fell) and without a
// line end anywhere.
void CheckStrings(const velmor::TRunParameters& params) {
  for (const velmor::FieldInfo& field : velmor::DeclaredFields()) {
    const auto* member = std::get_if<velmor::StringMember>(&field.member);
    if (!member) continue;
    const std::string& text = params.*(*member);
    if (velmor::FitToCapacity(text, field.capacity) != text) std::abort();
    if (!text.empty() && static_cast<unsigned char>(text.front()) <= 32) std::abort();
    if (text.find_first_of("\r\n") != std::string::npos) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  fuzz::ReadGuarded(size, [bytes] {
    velmor::TRunParameters params;
    std::size_t missed = 0;
    velmor::ReadFreeformBytes(params, bytes, [&](const std::string&) { ++missed; });
    if (missed > WarningKeywords()) std::abort();
    CheckStrings(params);
  });
  for (const std::string& line : velmor::KeptLinesOf(bytes)) {
    if (line.find_first_of("\r\n") != std::string::npos) std::abort();
  }
  return 0;
}
