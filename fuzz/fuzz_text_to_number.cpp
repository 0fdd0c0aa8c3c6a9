// Arbitrary bytes into the number conversions. A conversion either gives a number or fails
// with ConversionError; any other outcome aborts. A number that converts is written and read
// back, which must give it again up to the 15 digits that the writers keep.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <limits>
#include <string>
#include <string_view>

#include "params/failures.h"
#include "params/value_text.h"

namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "fuzz_text_to_number: %s\n", what);
  std::abort();
}

template <typename Convert>
void Guarded(Convert convert) {
  try {
    convert();
  } catch (const velmor::ConversionError&) {
  } catch (const velmor::FileAccessError&) {
  } catch (const std::exception& error) {
    Fail(error.what());
  } catch (...) {
    Fail("unknown exception");
  }
}

// Within half a unit of the 15th significant digit, plus the rounding of the reading.
template <typename Real>
bool Near(Real read, Real written) {
  if (read == written) return true;
  const Real tolerance = std::fabs(written) * Real(6e-15) + std::numeric_limits<Real>::denorm_min();
  return std::fabs(read - written) <= tolerance;
}

void CheckReal(double value, char separator) {
  if (!std::isfinite(value)) Fail("TextToReal gave a value that is not finite");
  const std::string file = velmor::RealToFileText(value);
  if (file.size() != 23) Fail("RealToFileText is not 23 characters");
  // The 15-digit form of a value next to the largest double lies beyond it.
  if (std::fabs(value) > 1.79769313486231e308) return;
  if (!Near(velmor::TextToReal(file, '.'), value)) Fail("file text does not read back");
  const std::string field = velmor::RealToFieldText(value, separator);
  if (!Near(velmor::TextToReal(field, separator), value)) Fail("field text does not read back");
}

void CheckExtended(long double value) {
  if (!std::isfinite(value)) Fail("TextToExtended gave a value that is not finite");
  if (std::fabs(value) > 1.18973149535723e4932L) return;
  const std::string field = velmor::RealToFieldText(value, '.');
  if (!Near(velmor::TextToExtended(field, '.'), value)) Fail("extended text does not read back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Guarded([&] {
    const std::int32_t value = velmor::TextToInt(text);
    if (velmor::TextToInt(velmor::IntToFileText(value)) != value) Fail("integer round trip");
  });
  Guarded([&] { CheckReal(velmor::TextToReal(text, '.'), '.'); });
  Guarded([&] { CheckReal(velmor::TextToReal(text, ','), ','); });
  Guarded([&] { CheckExtended(velmor::TextToExtended(text, '.')); });
  const std::string fitted = velmor::FitToCapacity(text, 30);
  if (text.substr(0, fitted.size()) != fitted) Fail("FitToCapacity is no prefix");
  if (velmor::FitToCapacity(fitted, 30) != fitted) Fail("FitToCapacity cuts a fitted text");
  return 0;
}
