#pragma once

#include <string>

#include "params/run_parameters.h"

namespace velmor::test {

// The path of a file in the test fixtures.
std::string Fixture(const std::string& name);

// The set that fixtures/freeform_written.dat holds, as its writer had it before the save
// (threshold 0, 14, 1; additional text kFreeformWrittenNotes; both switches on).
TRunParameters FreeformWrittenSet();
inline constexpr const char* kFreeformWrittenNotes =
    "coastal scenario, second pass\r\n  kept as typed";

// The set that fixtures/formatted_written.dat holds (threshold 0, 14, 1).
TRunParameters FormattedWrittenSet();

}  // namespace velmor::test
