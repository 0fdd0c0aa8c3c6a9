/*
 * Checks the text written for numbers in two forms: a fixed-width one for files and a short one
 * for display fields. File text keeps a decimal point whatever the user's separator is, while
 * field text uses the given separator or, without one, the current setting. Tables cover rounding
 * and the switch to exponent form; single tests cover separators, non-finite values and integers.
 * SeparatorGuard limits a changed setting to the scope that needs it.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "params/decimal_separator.h"
#include "params/value_text.h"

namespace velmor {
namespace {

class SeparatorGuard {
 public:
  // The initializer saves the old separator before the body replaces it; the destructor then
  // restores it however the scope is left.
  explicit SeparatorGuard(char separator) : saved_(DecimalSeparator()) {
    SetDecimalSeparator(separator);
  }
  ~SeparatorGuard() { SetDecimalSeparator(saved_); }

 private:
  char saved_;
};

struct RealCase {
  double value;
  const char* text;
};

class FileTextTest : public testing::TestWithParam<RealCase> {};

TEST_P(FileTextTest, WritesSignMantissaAndFourDigitExponent) {
  const std::string text = RealToFileText(GetParam().value);
  EXPECT_EQ(text, GetParam().text);
  // The width is the sign column, 16 characters of mantissa with its point, the E, the exponent's
  // sign and four digits: 1 + 16 + 1 + 1 + 4 = 23.
  EXPECT_EQ(text.size(), 23u);
}

// Rounding to 15 digits can change the exponent too: the double just below 1 starts as
// 9.99...E-0001 and is written as 1 with exponent +0000. 1e15 + 1 has 16 digits, so its last 1 is
// lost. Negative zero keeps its minus sign.
INSTANTIATE_TEST_SUITE_P(
    Values, FileTextTest,
    testing::Values(
        RealCase{1, " 1.00000000000000E+0000"}, RealCase{-0.5, "-5.00000000000000E-0001"},
        RealCase{0, " 0.00000000000000E+0000"}, RealCase{-0.0, "-0.00000000000000E+0000"},
        RealCase{1234.5, " 1.23450000000000E+0003"}, RealCase{2.0 / 3, " 6.66666666666667E-0001"},
        RealCase{0.1, " 1.00000000000000E-0001"},
        RealCase{std::nextafter(1.0, 0.0), " 1.00000000000000E+0000"},
        RealCase{1e-7, " 1.00000000000000E-0007"}, RealCase{1e300, " 1.00000000000000E+0300"},
        RealCase{1e15 + 1, " 1.00000000000000E+0015"},
        // 18 significant digits 9.99999999999999467: the 16th digit is 4.
        RealCase{9.999999999999995, " 9.99999999999999E+0000"},
        // The largest double below 10 carries out of every digit.
        RealCase{std::nextafter(10.0, 0.0), " 1.00000000000000E+0001"},
        // Exactly 9.4812712054464149957...: the 18-digit step makes the 16th
        // digit a 5, so the 15th rounds up where one rounding would not.
        RealCase{9.481271205446415, " 9.48127120544642E+0000"},
        RealCase{0.1 + 0.2, " 3.00000000000000E-0001"},
        RealCase{-123456789012345.0, "-1.23456789012345E+0014"},
        RealCase{DBL_MAX, " 1.79769313486232E+0308"}, RealCase{DBL_MIN, " 2.22507385850720E-0308"},
        RealCase{std::numeric_limits<double>::denorm_min(), " 4.94065645841247E-0324"}));

TEST(FileText, KeepsThePointUnderACommaSeparator) {
  SeparatorGuard comma(',');
  EXPECT_EQ(RealToFileText(1234.5), " 1.23450000000000E+0003");
}

// The sign column stays even for words, so infinity and NaN start with a blank. These texts are
// four characters long, not 23.
TEST(FileText, WritesNonFiniteValuesAsWordsThatNoReaderTakesForANumber) {
  EXPECT_EQ(RealToFileText(std::numeric_limits<double>::infinity()), " INF");
  EXPECT_EQ(RealToFileText(-std::numeric_limits<double>::infinity()), "-INF");
  EXPECT_EQ(RealToFileText(std::numeric_limits<double>::quiet_NaN()), " NAN");
}

struct FieldCase {
  long double value;
  const char* text;
};

class FieldTextTest : public testing::TestWithParam<FieldCase> {};

TEST_P(FieldTextTest, ShowsFifteenSignificantDigits) {
  EXPECT_EQ(RealToFieldText(GetParam().value, '.'), GetParam().text);
}

// Plain notation covers 0.0001 up to 15 integer digits; 0.00001 and 1e15 switch to an exponent
// without plus sign or padding. Trailing zeros are dropped, and negative zero is shown as "0". The
// choice follows the rounded digits: 1e15 + 1 becomes "1E15", and the double just below 10 becomes
// "10".
INSTANTIATE_TEST_SUITE_P(
    Values, FieldTextTest,
    testing::Values(FieldCase{0.5, "0.5"}, FieldCase{100, "100"}, FieldCase{-2.5, "-2.5"},
                    FieldCase{0.0001, "0.0001"}, FieldCase{0.00001, "1E-5"},
                    FieldCase{-0.00001234, "-1.234E-5"}, FieldCase{1e15, "1E15"},
                    FieldCase{1e15 + 1, "1E15"}, FieldCase{999999999999999.0, "999999999999999"},
                    FieldCase{123456789012345.0, "123456789012345"},
                    FieldCase{2.0 / 3, "0.666666666666667"}, FieldCase{0.1 + 0.2, "0.3"},
                    FieldCase{-0.0, "0"}, FieldCase{0, "0"}, FieldCase{1e100, "1E100"},
                    FieldCase{1.5e-300, "1.5E-300"}, FieldCase{12345.678, "12345.678"},
                    FieldCase{std::nextafter(10.0, 0.0), "10"},
                    FieldCase{9.481271205446415, "9.48127120544642"},
                    // Extended values beyond the double range keep their own digits.
                    FieldCase{1e400L, "1E400"}, FieldCase{1.0L / 3, "0.333333333333333"},
                    FieldCase{-2.5e-4000L, "-2.5E-4000"}));

TEST(FieldText, ShowsTheCalculatorsExtendedResultWithItsOwnDigits) {
  long double temperature = 1000;
  // The L suffix matters: a double 0.9 would carry its own conversion error into each of the
  // hundred products.
  for (int i = 0; i < 100; ++i) temperature *= 0.9L;
  EXPECT_EQ(RealToFieldText(temperature, '.'), "0.0265613988875875");
}

TEST(FieldText, UsesTheGivenOrTheUsersSeparator) {
  EXPECT_EQ(RealToFieldText(0.5, ','), "0,5");
  EXPECT_EQ(RealToFieldText(-1.25e-7, ','), "-1,25E-7");
  EXPECT_EQ(RealToFieldText(0.5), "0.5");
  // The guard takes effect from here to the end of the test, so the same call that gave "0.5"
  // above now gives "0,5".
  SeparatorGuard comma(',');
  EXPECT_EQ(RealToFieldText(0.5), "0,5");
  EXPECT_EQ(RealToFieldText(1234.5), "1234,5");
}

// Field text has no sign column, so positive infinity and NaN carry no leading blank as they do in
// file text.
TEST(FieldText, ShowsNonFiniteExtendedValuesAsWords) {
  const long double inf = std::numeric_limits<long double>::infinity();
  EXPECT_EQ(RealToFieldText(inf, '.'), "INF");
  EXPECT_EQ(RealToFieldText(-inf, '.'), "-INF");
  EXPECT_EQ(RealToFieldText(std::numeric_limits<long double>::quiet_NaN(), '.'), "NAN");
}

// INT32_MIN is the edge case, because its magnitude doesn't fit a 32-bit signed integer and can't
// be reached by negating the value in that type.
TEST(IntText, WritesPlainDecimalDigits) {
  const std::pair<std::int32_t, const char*> cases[] = {
      {0, "0"}, {7, "7"}, {-42, "-42"}, {2147483647, "2147483647"}, {INT32_MIN, "-2147483648"}};
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(IntToFileText(value), text);
    EXPECT_EQ(IntToFieldText(value), text);
  }
}

}  // namespace
}  // namespace velmor
