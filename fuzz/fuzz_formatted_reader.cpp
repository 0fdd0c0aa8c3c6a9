// Arbitrary bytes as a formatted parameter file: the read either completes or fails with one
// of the two failure types.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "decimal_separator.h"
#include "failures.h"
#include "formatted_file.h"
#include "value_text.h"

namespace {

std::string& ScratchPath() {
  static std::string path;
  return path;
}

void RemoveScratch() {
  std::remove(ScratchPath().c_str());
}

void WriteScratch(const std::uint8_t* data, std::size_t size) {
  std::FILE* file = std::fopen(ScratchPath().c_str(), "wb");
  if (!file || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // A file in memory where the system has such a place: the reads are the work measured.
  std::string name = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
  name += "/velmor-fuzz-formatted-XXXXXX";
  const int fd = ::mkstemp(name.data());
  if (fd < 0) std::abort();
  ::close(fd);
  ScratchPath() = name;
  std::atexit(RemoveScratch);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  WriteScratch(data, size);
  // The style's numbers never depend on the separator; a ',' must change nothing.
  velmor::SetDecimalSeparator(size % 2 ? ',' : '.');
  velmor::TRunParameters params;
  try {
    velmor::ReadFormattedFile(params, ScratchPath());
    if (velmor::FitToCapacity(params.savename, velmor::kNameCapacity) != params.savename ||
        velmor::FitToCapacity(params.indir, velmor::kDirectoryCapacity) != params.indir ||
        velmor::FitToCapacity(params.outdir, velmor::kDirectoryCapacity) != params.outdir) {
      std::abort();
    }
  } catch (const velmor::ConversionError&) {
  } catch (const velmor::FileAccessError&) {
  }
  return 0;
}
