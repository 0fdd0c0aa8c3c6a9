/*
 * Compares the number readers with std::istringstream, which serves as the reference. Two tests
 * pass every text of one shared table through both and compare the outcome, the value and the
 * number of characters used, so the table holds inputs only and a new text needs no expected
 * result beside it. Because both sides would follow a change of the library together, a last test
 * pins a few outcomes as fixed values.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <locale>
#include <sstream>

#include "params/stream_number.h"

namespace velmor {
namespace {

// The texts Trenova meets in values: the check must read each as stream extraction does.
const char* const kTexts[] = {
    "10",
    " 10",
    "+7",
    "-3",
    "1e4",
    "1E4",
    "1.5",
    "0,5",
    ",5",
    ".5",
    "5.",
    ".",
    "-",
    "+",
    "",
    "abc",
    "1e",
    "1e+",
    "1ex",
    "1e-3",
    "2.5e+2x",
    "0x10",
    "$10",
    "5 was",
    "  -0",
    "007",
    "1.2.3",
    "1e400",
    "-1e400",
    "1e-400",
    "inf",
    "nan",
    "2147483647",
    "2147483648",
    "-2147483648",
    "-2147483649",
    "99999999999999999999",
    "12abc",
    "\t8",
    "1-2",
    "3..4",
    ".e5",
    "5.e3",
    "--1",
    "+-1",
    // Signs, exponents and what only looks like a number.
    "+.5",
    "-.5e-1",
    "+0",
    "-0.0",
    "1e0000005",
    "1e+0x",
    "1.5abc",
    "1.5e+",
    "0x1p3",
    "0X1A",
    "1e99999999999999999999",
    "1e-99999999999999999999",
    "INF",
    "-inf",
    "infinity",
    "NaN",
    "nan(1)",
    // Subnormals and the edges of the range.
    "4.9e-324",
    "2.4e-324",
    "2.5e-324",
    "1e-310",
    "-1e-310",
    "2.2250738585072011e-308",
    "2.2250738585072014e-308",
    "1.7976931348623157e308",
    "1.7976931348623158e308",
    "1.7976931348623159e308",
    "0.000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
    "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
    "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
    "00000000000000000000000000000000000000000000000000001",
    // Overlong: more digits than a double holds, and more than its range.
    "0.1000000000000000055511151231257827021181583404541015625",
    "123456789012345678901234567890",
    "9007199254740993",
    "100000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
    "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
    "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
    "00000000000000000000000000000000000000000000000000000",
    "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
    "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
    "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
    "000000000000000000000000000000000000000000000000000000012.5",
    "2147483647000",
    "-0000000000002147483648",
};

// A failed extraction leaves the type's limit for a number beyond its range and 0 for none.
StreamOutcome Outcome(const std::istringstream& in, bool limitLeft) {
  // An extraction that runs to the end of the text sets only eofbit, which fail() ignores, so "10"
  // counts as a number.
  if (!in.fail()) return StreamOutcome::Number;
  // Callers pass whether the extracted variable is non-zero: "2147483648" leaves 2147483647 in an
  // int and gives OutOfRange, while "abc" leaves 0 and gives NoNumber.
  return limitLeft ? StreamOutcome::OutOfRange : StreamOutcome::NoNumber;
}

TEST(StreamExtraction, IntegersReadAsAnIntStreamReadsThem) {
  for (const char* text : kTexts) {
    std::istringstream in(text);
    // A new stream takes the global locale, whose decimal separator or digit grouping could change
    // how "0,5" reads; the classic locale fixes the reference.
    in.imbue(std::locale::classic());
    // The start value matters for "": the stream fails before it tries to convert and stores
    // nothing, so the 0 set here is what marks the text as holding no number.
    int expected = 0;
    in >> expected;
    const StreamInt read = StreamExtractInt(text);
    EXPECT_EQ(read.outcome, Outcome(in, expected != 0)) << "'" << text << "'";
    // Value and length are compared only after a successful read; what the reader leaves in them
    // otherwise is not tested.
    if (!in.fail()) {
      EXPECT_EQ(read.value, expected) << "'" << text << "'";
      // At the end of the text tellg() would fail and return -1, so the whole size stands in for
      // it. Leading blanks count: " 10" uses 3 characters, while "12abc" stops at position 2.
      const auto used = in.eof() ? std::string(text).size() : static_cast<std::size_t>(in.tellg());
      EXPECT_EQ(read.length, used) << "'" << text << "'";
    }
  }
}

TEST(StreamExtraction, RealsReadAsADoubleStreamReadsThem) {
  for (const char* text : kTexts) {
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    double expected = 0;
    in >> expected;
    const StreamReal read = StreamExtractReal(text);
    // The check must agree with the full read on outcome and length; its value is not compared.
    const StreamReal checked = StreamCheckReal(text);
    EXPECT_EQ(read.outcome, Outcome(in, expected != 0)) << "'" << text << "'";
    EXPECT_EQ(checked.outcome, read.outcome) << "'" << text << "'";
    if (!in.fail()) {
      // Bit for bit: a subnormal and the sign of a zero count.
      EXPECT_EQ(std::bit_cast<std::uint64_t>(read.value), std::bit_cast<std::uint64_t>(expected))
          << "'" << text << "': " << read.value << " for " << expected;
      const auto used = in.eof() ? std::string(text).size() : static_cast<std::size_t>(in.tellg());
      EXPECT_EQ(read.length, used) << "'" << text << "'";
      EXPECT_EQ(checked.length, used) << "'" << text << "'";
    }
  }
}

// The two real texts with huge exponents differ on purpose: 1e400 overflows and is out of range,
// but 1e-400 underflows and still counts as a number. An exponent mark without digits spoils the
// whole text, so "1e" is no number rather than 1.
TEST(StreamExtraction, TellsANumberBeyondTheTypeFromNoNumber) {
  EXPECT_EQ(StreamExtractInt("2147483648").outcome, StreamOutcome::OutOfRange);
  EXPECT_EQ(StreamExtractInt("abc").outcome, StreamOutcome::NoNumber);
  EXPECT_EQ(StreamExtractReal("1e400").outcome, StreamOutcome::OutOfRange);
  EXPECT_EQ(StreamExtractReal("1e-400").outcome, StreamOutcome::Number);
  EXPECT_EQ(StreamExtractReal("1e").outcome, StreamOutcome::NoNumber);
}

}  // namespace
}  // namespace velmor
