#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "check/check_control.h"
#include "check/finding.h"
#include "check/input_plan.h"

namespace velmor::check {

// file-missing for each input file of the plan that is no readable file (nothing for any of
// them when INPUTDIR is no directory: that one finding says it). One entry per plan file.
std::vector<std::vector<Finding>> CheckFilesPresent(const InputPlan& plan);

// The content of every input file that is there: header, records, ids. One entry per plan
// file, findings named after the input file. This is the slow part; it depends only on what
// InputFilesKeyOf() gathers, so a caller may keep its result while the key stays the same.
struct InputFilesResult {
  std::vector<std::vector<Finding>> byFile;
  bool cancelled = false;
};
InputFilesResult CheckInputFiles(const InputPlan& plan, const CheckControl& control = {});

// What the content check depends on: for each file, its kind, path, and size and time of
// last change as the file system reports them; and the run's settings.
struct FileStamp {
  InputKind kind = InputKind::PlanningUnits;
  std::string path;
  bool regularFile = false;
  std::uintmax_t size = 0;
  std::filesystem::file_time_type modified{};

  bool operator==(const FileStamp&) const = default;
};
struct InputFilesKey {
  std::vector<FileStamp> files;
  RunSettings settings;
  bool operator==(const InputFilesKey&) const = default;
};
InputFilesKey InputFilesKeyOf(const InputPlan& plan);

}  // namespace velmor::check
