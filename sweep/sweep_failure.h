#pragma once

#include <stdexcept>

namespace velmor::sweep {

// A sweep's file, or a file its runs wrote, that does not read as one: the message says why.
class SweepFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A sweep that cannot be written as asked, for a reason beyond its request: the message says
// why and what to do.
class SweepRefusal : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace velmor::sweep
