#include "map/map_loader.h"

#include "map/map_failure.h"

#if VELMOR_WITH_GDAL
#include <dlfcn.h>

#include <filesystem>
#endif

namespace velmor::map {

#if VELMOR_WITH_GDAL

bool HasMapSupport() {
  return true;
}

namespace {

// The module's place relative to the running program, the same in the build tree and where
// the package installs it.
std::filesystem::path ModulePath() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) throw MapError("the map module cannot be found: " + error.message());
  return program.parent_path().parent_path() / "libexec" / "velmor" / VELMOR_MAP_MODULE_NAME;
}

}  // namespace

std::unique_ptr<MapModule> LoadMapModule() {
  const std::string path = ModulePath().string();
  // dlopen counts its loads: a second call finds the library already there.
  void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    const char* reason = dlerror();
    throw MapError("the map module " + path + " does not load: " + (reason ? reason : "?"));
  }
  const auto entry = reinterpret_cast<MapModuleEntry>(dlsym(library, kMapModuleEntry));
  if (entry == nullptr) throw MapError("the map module " + path + " has no entry");
  return std::unique_ptr<MapModule>(entry());
}

#else

bool HasMapSupport() {
  return false;
}

std::unique_ptr<MapModule> LoadMapModule() {
  throw MapError(kNoMapSupport);
}

#endif

}  // namespace velmor::map
