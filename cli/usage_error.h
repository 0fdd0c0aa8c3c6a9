#pragma once

#include <stdexcept>

namespace velmor::cli {

// A command line that does not fit the companion's usage: exit 2, with the usage.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace velmor::cli
