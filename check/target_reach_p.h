#pragma once

// Inside the check: the species' targets against what the planning units hold.

#include <vector>

#include "check/finding.h"
#include "check/input_file_content.h"

namespace velmor::check {

// target-none for a species file without targets; target-unreachable for each species of the
// species file whose target no reserve can meet: no record in the planning unit versus species
// file, a target above what the units not locked out hold, or a prop above 1; trenova-fault for
// an occurrence target over records of amount 0. Nothing of the records before both files were
// read.
std::vector<Finding> CheckTargets(const ReadIds& read);

}  // namespace velmor::check
