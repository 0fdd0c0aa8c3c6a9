/*
 * Generates three comma-separated input files with the same content every time, and keeps a shared
 * copy in a scratch folder for the life of the process. LargeRun has WriteLargeRun fill that
 * folder on its first call and afterwards returns the same paths. Every file goes through a
 * buffering Writer, whose destructor completes it.
 */
#include "bench/check_run_files.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace velmor::bench {

namespace {

constexpr int kUnits = 1000000;
constexpr int kSpecies = 100;
constexpr int kPerUnit = 10;

// Any failed open, write or close aborts the process, so a benchmark cannot go on with a truncated
// file.
class Writer {
 public:
  explicit Writer(const std::string& path) : file_(std::fopen(path.c_str(), "wb")) {
    if (!file_) std::abort();
    buffer_.reserve(1 << 20);
  }
  ~Writer() {
    Flush();
    if (std::fclose(file_) != 0) std::abort();
  }
  Writer& operator<<(const std::string& text) {
    buffer_ += text;
    // The text is appended first, so the buffer may pass 1 MiB by one piece before it is written
    // out.
    if (buffer_.size() > (1 << 20)) Flush();
    return *this;
  }

 private:
  void Flush() {
    if (std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size()) std::abort();
    buffer_.clear();
  }
  std::FILE* file_;
  std::string buffer_;
};

// The scratch folder, removed with the files at exit.
class ScratchFolder {
 public:
  ScratchFolder()
      : path_((std::filesystem::temp_directory_path() /
               ("velmor-check-bench-" + std::to_string(::getpid())))
                  .string()) {
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace

CheckRunFiles WriteLargeRun(const std::string& dir) {
  CheckRunFiles files;
  files.dir = dir;
  files.units = files.dir + "/pu.dat";
  files.species = files.dir + "/spec.dat";
  files.puVsSpecies = files.dir + "/puvspr2.dat";
  {
    Writer out(files.units);
    out << "id,cost,status\n";
    for (int id = 1; id <= kUnits; ++id) out << std::to_string(id) + ",1,0\n";
  }
  {
    Writer out(files.species);
    out << "id,type,target,spf\n";
    for (int id = 1; id <= kSpecies; ++id) out << std::to_string(id) + ",1,10,10\n";
  }
  static const char* const kAmounts[] = {"1", "0.5", "2.5", "12", "0.25", "3", "7.5", "40"};
  Writer out(files.puVsSpecies);
  out << "species,pu,amount\n";
  // The fixed seed makes every run's files identical; it must not be zero, since the shifts and
  // XORs below would then yield zero forever.
  std::uint64_t random = 88172645463325252ULL;
  for (int unit = 1; unit <= kUnits; ++unit) {
    // Ten distinct species a planning unit, from an offset in steps that never repeat.
    random ^= random << 13;
    random ^= random >> 7;
    random ^= random << 17;
    const int first = static_cast<int>(random % kSpecies);
    for (int k = 0; k < kPerUnit; ++k) {
      // 7 and 100 share no factor, so the ten steps cannot meet; with first = 95 the ids run 96,
      // 3, 10 and so on.
      const int species = (first + k * 7) % kSpecies + 1;
      out << std::to_string(species) + "," + std::to_string(unit) + "," +
                 kAmounts[(random >> (k * 3)) & 7] + "\n";
      ++files.records;
    }
  }
  return files;
}

const CheckRunFiles& LargeRun() {
  // Must stay ahead of files: the folder has to exist before the writing starts, and it is removed
  // at exit.
  static const ScratchFolder folder;
  static const CheckRunFiles files = WriteLargeRun(folder.path());
  return files;
}

}  // namespace velmor::bench
