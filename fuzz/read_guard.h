// What every reader fuzz target does around one read of an input held in memory.
#pragma once

#include <cstdint>

#include "params/decimal_separator.h"
#include "params/failures.h"

namespace fuzz {

// Runs `read` under ',' for an input of odd size and '.' otherwise: one separator per input
// keeps the runs quick. Either failure type is an outcome a read may have; anything else
// escapes and ends the run as a crash.
template <typename Read>
void ReadGuarded(std::size_t size, Read read) {
  velmor::SetDecimalSeparator(size % 2 ? ',' : '.');
  try {
    read();
  } catch (const velmor::ConversionError&) {
  } catch (const velmor::FileAccessError&) {
  }
}

}  // namespace fuzz
