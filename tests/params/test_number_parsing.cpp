/*
 * Pins how decimal and hexadecimal text becomes an integer, a double or an extended value, and
 * which message a refused text gives. Two tables drive parameterized tests in which an empty
 * expected value means refusal, and the message must quote the text exactly as it was passed in.
 * The single tests then cover rounding, signed zero, range limits, the separator and errno, and
 * the last one feeds the output of RealToFileText back into TextToReal. One test changes the
 * shared decimal separator and puts it back at its end.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "params/decimal_separator.h"
#include "params/failures.h"
#include "params/value_text.h"
#include "tests/support/failure_message.h"

namespace velmor {
namespace {

using test::FailureMessage;

std::string IntegerMessage(const std::string& text) {
  return "'" + text + "' is not a valid integer value";
}
std::string RealMessage(const std::string& text) {
  return "'" + text + "' is not a valid floating point value";
}

struct IntCase {
  const char* text;
  std::optional<std::int32_t> value;  // empty: the text is no integer
};

class TextToIntTest : public testing::TestWithParam<IntCase> {};

TEST_P(TextToIntTest, ConvertsOrNamesTheWholeText) {
  const IntCase& c = GetParam();
  if (c.value) {
    EXPECT_EQ(TextToInt(c.text), *c.value) << c.text;
  } else {
    // The expected message is built from the untouched text, so "12 " must come back with its
    // trailing blank inside the quotes.
    EXPECT_EQ(FailureMessage([&] { TextToInt(c.text); }), IntegerMessage(c.text));
  }
}

// Leading blanks are skipped, but a trailing blank or a leading tab is refused. Hexadecimal text
// takes no sign and may fill all 32 bits, which are then read as two's complement: "$FFFFFFFF" is
// -1 and "$80000000" is INT32_MIN. Decimal text must fit the signed range, so "2147483648" is
// refused. Leading zeros don't count towards the length, and they don't mean octal: "007" is 7.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextToIntTest,
    testing::Values(IntCase{" 12", 12}, IntCase{"12 ", {}}, IntCase{"+5", 5}, IntCase{"-0", 0},
                    IntCase{"007", 7}, IntCase{"$1F", 31}, IntCase{"x1f", 31}, IntCase{"X1F", 31},
                    IntCase{"0X1F", 31}, IntCase{"0x1f", 31}, IntCase{"  $10", 16},
                    IntCase{"-$10", {}}, IntCase{"-0x10", {}}, IntCase{"+$10", {}},
                    IntCase{"$FFFFFFFF", -1}, IntCase{"$80000000", INT32_MIN},
                    IntCase{"$7FFFFFFF", INT32_MAX}, IntCase{"$100000000", {}},
                    IntCase{"$0000000001", 1}, IntCase{"$", {}}, IntCase{"0x", {}},
                    IntCase{"$1G", {}}, IntCase{"2147483647", INT32_MAX},
                    IntCase{"-2147483648", INT32_MIN}, IntCase{"2147483648", {}},
                    IntCase{"-2147483649", {}}, IntCase{"99999999999999999999", {}},
                    IntCase{"00000000000000000042", 42}, IntCase{"1.0", {}}, IntCase{"", {}},
                    IntCase{"   ", {}}, IntCase{"+", {}}, IntCase{"-", {}}, IntCase{"1 2", {}},
                    IntCase{"\t1", {}}, IntCase{"1e3", {}}, IntCase{"0", 0}));

TEST(TextToInt, EmptyTextGivesEmptyQuotes) {
  EXPECT_EQ(FailureMessage([] { TextToInt(""); }), "'' is not a valid integer value");
}

struct RealCase {
  const char* text;
  std::optional<double> value;  // empty: the text is no real
};

class TextToRealPointTest : public testing::TestWithParam<RealCase> {};

TEST_P(TextToRealPointTest, ConvertsOrNamesTheWholeText) {
  const RealCase& c = GetParam();
  if (c.value) {
    EXPECT_EQ(TextToReal(c.text, '.'), *c.value) << c.text;
  } else {
    EXPECT_EQ(FailureMessage([&] { TextToReal(c.text, '.'); }), RealMessage(c.text));
  }
}

// Unlike integers, reals may have blanks on both sides. A lone point is 0, and an exponent mark
// without digits counts as exponent 0, so "1E-" is 1. A mantissa needs a digit or a point, which
// is why "-" and "E5" are refused while ".E5" is 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextToRealPointTest,
    testing::Values(RealCase{" 1.5 ", 1.5}, RealCase{"-.5", -0.5}, RealCase{"5.", 5},
                    RealCase{".", 0}, RealCase{"1e3", 1000}, RealCase{"1E+3", 1000},
                    RealCase{"1E", 1}, RealCase{"1E-", 1}, RealCase{"2.5e-2", 0.025},
                    RealCase{"+7", 7}, RealCase{".E5", 0}, RealCase{"0.1", 0.1},
                    RealCase{"000123.4500", 123.45}, RealCase{"1E0000000000003", 1000},
                    RealCase{"1,5", {}}, RealCase{"1.5x", {}}, RealCase{"1 000", {}},
                    RealCase{"\t1", {}}, RealCase{"1\t", {}}, RealCase{"", {}}, RealCase{"  ", {}},
                    RealCase{"-", {}}, RealCase{"E5", {}}, RealCase{"1E 5", {}},
                    RealCase{"1..5", {}}, RealCase{"--1", {}}, RealCase{"0x10", {}},
                    RealCase{"$10", {}}, RealCase{"inf", {}}, RealCase{"NaN", {}},
                    RealCase{"1E5000", {}}, RealCase{"1E-5000", {}}, RealCase{"1.2E4932", {}}));

TEST(TextToReal, CorrectlyRoundsToTheNearestDouble) {
  EXPECT_EQ(TextToReal("9.481271205446415", '.'), 9.481271205446415);
  EXPECT_EQ(TextToReal("2.2250738585072011e-308", '.'), 2.2250738585072011e-308);
  // A decimal exactly halfway between two doubles rounds to the even one.
  EXPECT_EQ(TextToReal("9007199254740993", '.'), 9007199254740992.0);
  // The difference from 0.3 is about 1E-32, far below the spacing of doubles there, so the nearest
  // double is the same one.
  EXPECT_EQ(TextToReal("0.30000000000000000000000000000001", '.'), 0.3);
}

// Negative and positive zero compare equal, so only signbit can tell whether the sign was kept.
TEST(TextToReal, KeepsTheSignOfZero) {
  EXPECT_TRUE(std::signbit(TextToReal("-0", '.')));
  EXPECT_FALSE(std::signbit(TextToReal("0", '.')));
}

// A further exponent digit is taken while the value read so far is below 500. "4932" is read whole
// because 493 is below the limit, but "5000" stops at 500 and leaves a 0 that makes the text
// invalid.
TEST(TextToReal, ExponentDigitsStopAtFiveHundred) {
  // 500 is read whole; a digit after it is left over.
  EXPECT_EQ(FailureMessage([] { TextToReal("1E500", '.'); }), "Floating point overflow");
  EXPECT_EQ(FailureMessage([] { TextToReal("1E5000", '.'); }), RealMessage("1E5000"));
  EXPECT_EQ(TextToReal("1E-500", '.'), 0.0);
  EXPECT_EQ(FailureMessage([] { TextToReal("1E-5000", '.'); }), RealMessage("1E-5000"));
  // The limit is on the exponent's digits; the mantissa's digits still move the point.
  EXPECT_EQ(TextToExtended("1000E499", '.'), 1e502L);
  // The mantissa is 1E-15, so the value is 1E(300 - 15) = 1E285.
  EXPECT_EQ(TextToReal("0.000000000000001E300", '.'), 1e285);
}

// Two different failures meet here. A value that fits the extended type but not a double gives the
// overflow message; one beyond the extended type, whose largest value is about 1.1897E4932, is
// reported as invalid text. That is why 1.18E4932 and 1.19E4932 differ.
TEST(TextToReal, OverflowBoundaries) {
  EXPECT_EQ(TextToReal("1.7976931348623157E308", '.'), DBL_MAX);
  // Above the largest double, but nearer to it than to the next power of two.
  EXPECT_EQ(TextToReal("1.7976931348623158E308", '.'), DBL_MAX);
  EXPECT_EQ(FailureMessage([] { TextToReal("1.7976931348623159E308", '.'); }),
            "Floating point overflow");
  EXPECT_EQ(FailureMessage([] { TextToReal("-1E400", '.'); }), "Floating point overflow");
  EXPECT_EQ(FailureMessage([] { TextToReal(" 1E400 ", '.'); }), "Floating point overflow");
  EXPECT_EQ(FailureMessage([] { TextToReal("1.18E4932", '.'); }), "Floating point overflow");
  EXPECT_EQ(FailureMessage([] { TextToReal("1.19E4932", '.'); }), RealMessage("1.19E4932"));
  // The digits alone can carry the magnitude past the extended range.
  const std::string longDigits = "1" + std::string(5000, '0');
  EXPECT_EQ(FailureMessage([&] { TextToReal(longDigits, '.'); }), RealMessage(longDigits));
}

// The smallest double is about 4.94E-324, so the halfway point to zero is near 2.47E-324: 3E-324
// rounds up to it and 2E-324 rounds down to zero. Underflow isn't a failure, and a negative value
// keeps its sign as negative zero.
TEST(TextToReal, UnderflowGivesTheNearestDouble) {
  const double smallest = std::numeric_limits<double>::denorm_min();
  EXPECT_EQ(TextToReal("4.9406564584124654E-324", '.'), smallest);
  EXPECT_EQ(TextToReal("3E-324", '.'), smallest);
  EXPECT_EQ(TextToReal("2E-324", '.'), 0.0);
  EXPECT_TRUE(std::signbit(TextToReal("-1E-400", '.')));
  EXPECT_EQ(TextToReal("0." + std::string(2000, '0') + "1", '.'), 0.0);
}

TEST(TextToReal, CommaSeparator) {
  EXPECT_EQ(TextToReal("1,5", ','), 1.5);
  EXPECT_EQ(TextToReal(",", ','), 0.0);
  // This is -0.25 times 10. The fraction may start at the separator, just as with a point.
  EXPECT_EQ(TextToReal("-,25E1", ','), -2.5);
  EXPECT_EQ(FailureMessage([] { TextToReal("1.5", ','); }), RealMessage("1.5"));
  EXPECT_EQ(FailureMessage([] { TextToReal("1,000,5", ','); }), RealMessage("1,000,5"));
}

// Calls without a separator argument use the current shared setting at the time of the call. The
// first check relies on earlier tests having left it at a point, and the last line restores it for
// later ones.
TEST(TextToReal, UsesTheUsersSeparatorByDefault) {
  const char saved = DecimalSeparator();
  EXPECT_EQ(saved, '.');
  EXPECT_EQ(TextToReal("1.5"), 1.5);
  SetDecimalSeparator(',');
  EXPECT_EQ(TextToReal("1,5"), 1.5);
  EXPECT_EQ(FailureMessage([] { TextToReal("1.5"); }), RealMessage("1.5"));
  EXPECT_EQ(TextToExtended("2,5"), 2.5L);
  SetDecimalSeparator(saved);
}

// C library conversions may set errno to ERANGE on underflow. The first text underflows a double
// and the second the extended type, and neither may leave a trace for the caller.
TEST(TextToReal, LeavesErrnoAlone) {
  errno = 0;
  TextToReal("1E-400", '.');
  TextToExtended("1E-4960", '.');
  EXPECT_EQ(errno, 0);
}

TEST(TextToExtended, ReachesBeyondTheDoubleRange) {
  EXPECT_EQ(TextToExtended("1E400", '.'), 1e400L);
  EXPECT_EQ(TextToExtended("-2.5e-4000", '.'), -2.5e-4000L);
  // A detour through double would give a different extended value, since 0.1 isn't exact in either
  // type.
  EXPECT_EQ(TextToExtended("0.1", '.'), 0.1L);  // rounded once, to the extended type
  EXPECT_EQ(TextToExtended("1.18E4932", '.'), 1.18E4932L);
  EXPECT_EQ(FailureMessage([] { TextToExtended("1.19E4932", '.'); }), RealMessage("1.19E4932"));
  EXPECT_EQ(FailureMessage([] { TextToExtended("1E5000", '.'); }), RealMessage("1E5000"));
  EXPECT_EQ(FailureMessage([] { TextToExtended("1.5x", '.'); }), RealMessage("1.5x"));
  EXPECT_EQ(TextToExtended("1,5", ','), 1.5L);
}

// The written text holds 15 significant digits, so a double that needs more comes back as a
// neighbour: 0.1 + 0.2 would return as 0.3. The leading blank and the padded exponent of "
// 1.00000000000000E-0001" are both accepted by the reader.
TEST(ValueText, FileTextReadsBackAsTheValueItWasWrittenFrom) {
  // Every double that is the nearest to a decimal of 15 digits survives a write and a read.
  const double values[] = {0.1, 2.5, -1234.5, 1e-7, 1e300, 0.3, 123456789012345.0, 1e-300};
  for (const double value : values) {
    EXPECT_EQ(TextToReal(RealToFileText(value), '.'), value) << value;
  }
}

}  // namespace
}  // namespace velmor
