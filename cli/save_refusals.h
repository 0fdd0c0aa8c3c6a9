#pragma once

#include "sweep/save_refusals.h"

namespace velmor::cli {

using sweep::PassesSaveChecks;

}  // namespace velmor::cli
