/*
 * Checks how a number's text from a file is read while the user's decimal separator is a comma:
 * both comma and point are accepted, leading blanks are skipped, and failures keep distinct
 * messages.
 */
#include <gtest/gtest.h>

#include "params/decimal_separator.h"
#include "params/file_values.h"
#include "tests/support/failure_message.h"

namespace velmor {
namespace {

class FileValueToRealTest : public ::testing::Test {
 protected:
  // The separator outlives a test, so TearDown puts the point back for the tests that follow.
  void SetUp() override { SetDecimalSeparator(','); }
  void TearDown() override { SetDecimalSeparator('.'); }
};

TEST_F(FileValueToRealTest, ReadsTheUsersSeparatorAndThePointTheWritersWrite) {
  EXPECT_EQ(FileValueToReal(" 1,5"), 1.5);
  EXPECT_EQ(FileValueToReal("  2.50000000000000E-0001"), 0.25);
}

TEST_F(FileValueToRealTest, KeepsTheMessageThatFitsTheText) {
  const struct {
    const char* text;
    // The quoted text keeps its leading blank. 1.5E400 is well formed but beyond a double's range,
    // about 1.8E308.
    const char* message;
  } cases[] = {{" abc", "' abc' is not a valid floating point value"},
               {" 1.5x", "' 1.5x' is not a valid floating point value"},
               {" 1.5E400", "Floating point overflow"},
               {" 1,5E400", "Floating point overflow"}};
  for (const auto& c : cases) {
    EXPECT_EQ(test::FailureMessage([&] { FileValueToReal(c.text); }), c.message) << c.text;
  }
}

}  // namespace
}  // namespace velmor
