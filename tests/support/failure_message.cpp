/*
 * Runs an action and turns the two expected kinds of failure into their text; any other exception
 * passes on to the caller.
 */
#include "tests/support/failure_message.h"

#include <gtest/gtest.h>

#include <string_view>

#include "params/failures.h"

namespace velmor::test {

std::string FailureMessage(const std::function<void()>& action) {
  try {
    action();
  } catch (const ConversionError& error) {
    const bool typed = dynamic_cast<const OverflowError*>(&error) != nullptr;
    // Checks both directions: the type without this text fails, and so does the text without the
    // type.
    EXPECT_EQ(typed, std::string_view(error.what()) == "Floating point overflow") << error.what();
    return error.what();
  } catch (const FileAccessError& error) {
    return error.what();
  }
  return {};
}

}  // namespace velmor::test
