/*
 * Recognises and words the case of a file another program holds open; code 0, no failure, counts
 * as not held.
 */
#include "check/held_open_file_p.h"

#include "params/failures.h"
#include "params/file_system.h"

namespace velmor::check {

bool HeldOpenElsewhere(int failureCode) {
  return failureCode != 0 && file_system::HeldOpenElsewhere(failureCode);
}

std::string HeldOpenText(int failureCode) {
  return "another program holds it open without sharing it (" + FileAccessMessage(failureCode) +
         ")";
}

}  // namespace velmor::check
