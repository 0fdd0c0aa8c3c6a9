#pragma once

#include "sweep/shown_text.h"

namespace velmor::cli {

// Every message of the companion quotes values as the sweep layer's do.
using sweep::Escaped;
using sweep::ShownValue;

}  // namespace velmor::cli
