#pragma once

#include <stdexcept>

namespace velmor::map {

// A planning unit layer that cannot be read, joined, found or written as asked; or a build
// without map support. The message names the file and says why.
class MapError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace velmor::map
