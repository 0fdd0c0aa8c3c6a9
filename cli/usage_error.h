#pragma once

#include "sweep/request_error.h"

namespace velmor::cli {

// A command line that does not fit the companion's usage: exit 2, with the usage. The sweep
// layer's requests that do not fit are the same failure.
using UsageError = sweep::RequestError;

}  // namespace velmor::cli
