#pragma once

#include <string>

namespace velmor::bench {

// A typical freeform parameter file as Velmor writes it: every keyword, the boundary file in
// use, and a few lines of the user's notes at the end.
std::string TypicalFreeformFile();

}  // namespace velmor::bench
