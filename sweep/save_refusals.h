#pragma once

#include <ostream>

#include "params/run_parameters.h"

namespace velmor::sweep {

// The checks a save makes: prints each refusal and then their count to `err`, as the editor
// lists them. True when the set may be saved.
bool PassesSaveChecks(const TRunParameters& params, std::ostream& err);

}  // namespace velmor::sweep
