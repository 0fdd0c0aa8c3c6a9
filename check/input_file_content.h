#pragma once

#include <optional>
#include <string>
#include <vector>

#include "check/check_control.h"
#include "check/finding.h"
#include "check/id_index.h"
#include "check/input_plan.h"

namespace velmor::check {

// The ids read from the planning unit and species files, for the cross references of the
// files read after them.
struct ReadIds {
  std::optional<IdIndex> units;
  std::string unitsFile;
  std::optional<IdIndex> species;
  std::string speciesFile;
};

// The content of one input file that is there: header, records, ids, with the findings
// named after the file. A planning unit or species file leaves its ids in `ids`. Sets
// `cancelled` when the control stopped it part-way.
std::vector<Finding> CheckFileContent(const InputFile& file, ReadIds& ids,
                                      const CheckControl& control, bool& cancelled);

}  // namespace velmor::check
