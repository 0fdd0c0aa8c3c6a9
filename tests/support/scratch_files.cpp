/*
 * Gives tests files that do not collide and settings that do not outlast their scope. Names pass
 * through NativePath on the way to the file system and through CoreName on the way back, and bytes
 * are written and read in binary mode, so line ends stay exactly as the test wrote them.
 */
#include "tests/support/scratch_files.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "params/decimal_separator.h"
#include "params/file_system.h"

namespace velmor::test {

ScratchDir::ScratchDir() {
  static std::atomic<int> counter{0};
  // Random, for every process gets the same id under Wine.
  static const unsigned run = std::random_device()();
  // The counter separates directories within a process and the random number separates processes:
  // with run 7 the names are velmor-files-7-1, then velmor-files-7-2.
  path_ = std::filesystem::temp_directory_path() /
          ("velmor-files-" + std::to_string(run) + "-" + std::to_string(++counter));
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

ScratchDir::~ScratchDir() {
  // A destructor must not throw, so a failed removal is dropped.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string ScratchDir::operator/(std::string_view relative) const {
  return file_system::CoreName(path_ / file_system::NativePath(std::string(relative)));
}

std::vector<std::string> ScratchDir::Names() const {
  return EntryNames(path_);
}

std::vector<std::string> EntryNames(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    names.push_back(file_system::CoreName(entry.path().filename()));
  }
  // directory_iterator gives no fixed order.
  std::sort(names.begin(), names.end());
  return names;
}

void WriteBytes(const std::string& name, std::string_view bytes) {
  std::ofstream out(file_system::NativePath(name), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // One test covers both steps, since writing to a file that did not open also fails the stream.
  if (!out) throw std::runtime_error("cannot write " + name);
}

std::string ReadBytes(const std::string& name) {
  std::ifstream in(file_system::NativePath(name), std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + name);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

DecimalSeparatorScope::DecimalSeparatorScope(char separator) : saved_(DecimalSeparator()) {
  SetDecimalSeparator(separator);
}

DecimalSeparatorScope::~DecimalSeparatorScope() {
  SetDecimalSeparator(saved_);
}

}  // namespace velmor::test
