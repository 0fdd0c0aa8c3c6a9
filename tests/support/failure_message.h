#pragma once

#include <functional>
#include <string>

namespace velmor::test {

// What `action` failed with: the message of a ConversionError or a FileAccessError, or empty
// when it went through. Checks on the way that an overflow, and nothing else, comes as an
// OverflowError.
std::string FailureMessage(const std::function<void()>& action);

}  // namespace velmor::test
