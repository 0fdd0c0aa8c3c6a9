/*
 * Computes long double products, quotients and powers that throw ArithmeticError where the result
 * would be infinite or the divisor is zero. Power settles zero cases first, multiplies out whole
 * exponents, and leaves the rest to exp and log.
 */
#include "editor/annealing_power.h"

#include <cmath>
#include <cstdint>

namespace velmor {
namespace {

long double Finite(long double value) {
  if (std::isinf(value)) throw ArithmeticError(kOverflow);
  return value;
}

// Squares and multiplies along the exponent's bits: for 3 to the 5th (binary 101) it takes 3,
// skips 9 and multiplies by 81, giving 243.
long double WholePower(long double base, std::int64_t exponent) {
  std::uint64_t bits =
      exponent < 0 ? static_cast<std::uint64_t>(-exponent) : static_cast<std::uint64_t>(exponent);
  long double result = 1.0L;
  long double running = base;
  for (;;) {
    if (bits & 1U) result = Product(result, running);
    bits >>= 1U;
    // Leaves before another squaring, which could overflow although the result does not need it.
    if (bits == 0) break;
    running = Product(running, running);
  }
  return exponent < 0 ? Quotient(1.0L, result) : result;
}

}  // namespace

long double Product(long double a, long double b) {
  return Finite(a * b);
}

long double Quotient(long double dividend, long double divisor) {
  if (divisor == 0.0L) throw ArithmeticError(kDivisionByZero);
  return Finite(dividend / divisor);
}

long double Power(long double base, long double exponent) {
  // Tested before the base, so zero to the power zero gives 1.
  if (exponent == 0.0L) return 1.0L;
  if (base == 0.0L && exponent > 0.0L) return 0.0L;
  if (std::trunc(exponent) == exponent && std::fabs(exponent) <= 2147483647.0L)
    return WholePower(base, static_cast<std::int64_t>(exponent));
  // The logarithm of a negative number is invalid; that of zero divides by zero.
  if (base < 0.0L) throw ArithmeticError(kInvalidOperation);
  if (base == 0.0L) throw ArithmeticError(kDivisionByZero);
  return Finite(std::exp(Finite(exponent * std::log(base))));
}

}  // namespace velmor
