// Arbitrary bytes as a freeform parameter file: the read either completes or fails with one
// of the two failure types, under either decimal separator; the kept lines never fail.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "decimal_separator.h"
#include "failures.h"
#include "freeform_file.h"
#include "parameter_fields.h"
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

// A read that went through leaves every string within its capacity and without blanks or
// control characters at its start (its end may be blank where the cut fell).
void CheckStrings(const velmor::TRunParameters& params) {
  for (const velmor::FieldInfo& field : velmor::DeclaredFields()) {
    const auto* member = std::get_if<velmor::StringMember>(&field.member);
    if (!member) continue;
    const std::string& text = params.*(*member);
    if (velmor::FitToCapacity(text, field.capacity) != text) std::abort();
    if (!text.empty() && static_cast<unsigned char>(text.front()) <= 32) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // A file in memory where the system has such a place: the reads are the work measured.
  std::string name = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
  name += "/velmor-fuzz-freeform-XXXXXX";
  const int fd = ::mkstemp(name.data());
  if (fd < 0) std::abort();
  ::close(fd);
  ScratchPath() = name;
  std::atexit(RemoveScratch);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  WriteScratch(data, size);
  // Each read opens the file 37 times; one separator per input keeps the runs quick.
  velmor::SetDecimalSeparator(size % 2 ? ',' : '.');
  velmor::TRunParameters params;
  std::size_t missed = 0;
  try {
    velmor::ReadFreeformFile(params, ScratchPath(), [&](const std::string&) { ++missed; });
    if (missed > 29) std::abort();  // 29 keywords warn
    CheckStrings(params);
  } catch (const velmor::ConversionError&) {
  } catch (const velmor::FileAccessError&) {
  }
  velmor::KeptLinesOf(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
