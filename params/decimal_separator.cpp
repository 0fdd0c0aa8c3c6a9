#include "params/decimal_separator.h"

#include <atomic>

namespace velmor {

namespace {
// The one global setting of the core; atomic so a benchmark or fuzzer thread reads it safely.
std::atomic<char> separator{'.'};
}  // namespace

char DecimalSeparator() {
  return separator.load(std::memory_order_relaxed);
}

void SetDecimalSeparator(char value) {
  separator.store(value, std::memory_order_relaxed);
}

}  // namespace velmor
