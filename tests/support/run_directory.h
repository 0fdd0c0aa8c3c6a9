#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "check/finding.h"
#include "check/run_check.h"
#include "params/run_parameters.h"
#include "tests/support/scratch_files.h"

namespace velmor::check::test {

// The set of a small valid run: annealing with iterative improvement, every input file.
TRunParameters ValidSet();

// The lines Velmor's freeform writer writes for `params`, with `notes` as its additional
// text.
std::vector<std::string> WrittenLines(const TRunParameters& params, std::string_view notes = "");

// The set Velmor reads from `lines`, each keyword on its own: a value it refuses leaves the
// field at its initial value.
TRunParameters VelmorSet(const std::vector<std::string>& lines);

// The index of the first line that begins with `prefix`; fails the test when there is none.
std::size_t LineOf(const std::vector<std::string>& lines, std::string_view prefix);
// Replaces the line that begins with `keyword` followed by a blank.
void SetLine(std::vector<std::string>& lines, std::string_view keyword, std::string line);

// The findings of one code.
std::vector<Finding> WithCode(const std::vector<Finding>& findings, Code code);
// "code severity keyword line" of each finding, for messages of failed expectations.
std::string Describe(const std::vector<Finding>& findings);

// A scratch run directory with a valid run: input/ with pu.dat (planning units 1 to 6),
// spec.dat (species 1 to 3), puvspr2.dat and bound.dat, and an empty output/.
class RunDirectory {
 public:
  RunDirectory();
  // The run in a directory of that name (UTF-8) inside a fresh scratch directory.
  explicit RunDirectory(std::string_view name);

  const std::filesystem::path& path() const { return path_; }
  // A path in the run directory as a name of the core (UTF-8), joined as the system joins it.
  std::string operator/(std::string_view relative) const;
  void Write(std::string_view relative, std::string_view content) const;

  // The check of `lines` (by default the valid set's) with this directory as run directory.
  CheckReport Check(const std::vector<std::string>& lines, const CheckControl& control = {}) const;
  CheckReport Check() const;

 private:
  velmor::test::ScratchDir dir_;
  std::filesystem::path path_;
};

}  // namespace velmor::check::test
