#include <gtest/gtest.h>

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
};

TEST(StreamExtraction, IntegersReadAsAnIntStreamReadsThem) {
  for (const char* text : kTexts) {
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    int expected = 0;
    in >> expected;
    const StreamInt read = StreamExtractInt(text);
    EXPECT_EQ(read.outcome != StreamOutcome::Number, in.fail()) << "'" << text << "'";
    if (!in.fail()) {
      EXPECT_EQ(read.value, expected) << "'" << text << "'";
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
    const StreamReal checked = StreamCheckReal(text);
    EXPECT_EQ(read.outcome != StreamOutcome::Number, in.fail()) << "'" << text << "'";
    EXPECT_EQ(checked.outcome, read.outcome) << "'" << text << "'";
    if (!in.fail()) {
      EXPECT_EQ(read.value, expected) << "'" << text << "'";
      const auto used = in.eof() ? std::string(text).size() : static_cast<std::size_t>(in.tellg());
      EXPECT_EQ(read.length, used) << "'" << text << "'";
      EXPECT_EQ(checked.length, used) << "'" << text << "'";
    }
  }
}

TEST(StreamExtraction, TellsANumberBeyondTheTypeFromNoNumber) {
  EXPECT_EQ(StreamExtractInt("2147483648").outcome, StreamOutcome::OutOfRange);
  EXPECT_EQ(StreamExtractInt("abc").outcome, StreamOutcome::NoNumber);
  EXPECT_EQ(StreamExtractReal("1e400").outcome, StreamOutcome::OutOfRange);
  EXPECT_EQ(StreamExtractReal("1e-400").outcome, StreamOutcome::Number);
  EXPECT_EQ(StreamExtractReal("1e").outcome, StreamOutcome::NoNumber);
}

}  // namespace
}  // namespace velmor
