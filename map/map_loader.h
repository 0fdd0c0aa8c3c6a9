#pragma once

#include <memory>

#include "map/map_module.h"

namespace velmor::map {

// The message of every map request in a build without GDAL.
inline constexpr const char* kNoMapSupport = "this build has no map support";

// Whether this build has the GDAL module, known without loading it.
bool HasMapSupport();

// The GDAL module, loaded on the first call (from libexec/velmor/ beside the program's bin/);
// GDAL's libraries come with it. Throws MapError with kNoMapSupport in a build without it, or
// naming the module when it cannot be loaded.
std::unique_ptr<MapModule> LoadMapModule();

}  // namespace velmor::map
