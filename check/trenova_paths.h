#pragma once

#include "params/trenova_paths.h"

namespace velmor::check {

using velmor::PathFromRunDirectory;
using velmor::RunDirectoryOf;
using velmor::TrenovaDirectory;
using velmor::TrenovaPath;

}  // namespace velmor::check
