// The calculator's power function and its arithmetic faults, in the extended type.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "editor/annealing_power.h"

namespace velmor {
namespace {

struct PowerCase {
  long double base;
  long double exponent;
  long double expected;  // ignored when a fault is expected
  const char* fault;     // nullptr: no fault
};

TEST(AnnealingPower, FollowsItsFourCasesAndFaults) {
  const long double max = std::numeric_limits<long double>::max();
  const PowerCase cases[] = {
      {0.0L, 0.0L, 1.0L, nullptr},  // zero exponent, also for a zero base
      {-3.0L, 0.0L, 1.0L, nullptr},
      {0.0L, 2.5L, 0.0L, nullptr},  // zero base, positive exponent
      {0.0L, 3.0L, 0.0L, nullptr},
      {2.0L, 10.0L, 1024.0L, nullptr},  // repeated squaring
      {-2.0L, 3.0L, -8.0L, nullptr},    // a negative base is fine for a whole exponent
      {2.0L, -2.0L, 0.25L, nullptr},    // reciprocal for a negative exponent
      {0.0L, -2.0L, 0.0L, kDivisionByZero},
      {4.0L, 0.5L, 2.0L, nullptr},  // exp and ln otherwise
      {-4.0L, 0.5L, 0.0L, kInvalidOperation},
      {0.0L, -0.5L, 0.0L, kDivisionByZero},
      {10.0L, 5000.0L, 0.0L, kOverflow},       // beyond the extended range
      {0.1L, 6000.0L, 0.0L, nullptr},          // too small silently becomes 0
      {max, 2.0L, 0.0L, kOverflow},            // squaring overflows
      {2.0L, 4294967296.0L, 0.0L, kOverflow},  // whole but beyond 32 bits: exp and ln
      {0.5L, 4294967296.0L, 0.0L, nullptr},
  };
  for (const PowerCase& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<double>(c.base)) + " ^ " +
                 std::to_string(static_cast<double>(c.exponent)));
    if (c.fault) {
      try {
        Power(c.base, c.exponent);
        ADD_FAILURE() << "no fault";
      } catch (const ArithmeticError& e) {
        EXPECT_STREQ(e.what(), c.fault);
      }
    } else {
      EXPECT_EQ(Power(c.base, c.exponent), c.expected);
    }
  }
}

TEST(AnnealingPower, ProductAndQuotientFault) {
  const long double max = std::numeric_limits<long double>::max();
  EXPECT_THROW(Product(max, 2.0L), ArithmeticError);
  EXPECT_EQ(Product(max, 0.5L), max / 2);
  EXPECT_THROW(Quotient(1.0L, 0.0L), ArithmeticError);
  EXPECT_THROW(Quotient(max, 0.5L), ArithmeticError);
  EXPECT_EQ(Quotient(1.0L, 4.0L), 0.25L);
}

}  // namespace
}  // namespace velmor
