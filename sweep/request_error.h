#pragma once

#include <stdexcept>

namespace velmor::sweep {

// A request that does not fit its usage: a malformed list, an unknown keyword, an option out of
// range. The companion reports it as a usage error (exit 2, with the usage); a dialog shows the
// message.
class RequestError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace velmor::sweep
