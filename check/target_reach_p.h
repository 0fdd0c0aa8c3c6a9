#pragma once

// Inside the check: the species' targets against what the planning units hold.

#include <vector>

#include "check/finding.h"
#include "check/input_file_content.h"

namespace velmor::check {

// target-unreachable for each species of the species file whose target no reserve can meet:
// no record in the planning unit versus species file, a target above what the units not
// locked out hold, or a prop above 1. Nothing before both files were read.
std::vector<Finding> CheckTargets(const ReadIds& read);

}  // namespace velmor::check
