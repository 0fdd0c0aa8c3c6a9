#pragma once

#include <string>

#include "params/failures.h"

namespace velmor {

// An arithmetic fault of the annealing calculator. The calculator computes in the extended
// type and stops at the first fault, with one of the three messages below. It is a kind of
// conversion failure, so everything outside the calculator sees only the two failure types.
class ArithmeticError : public ConversionError {
 public:
  explicit ArithmeticError(const std::string& message) : ConversionError(message) {}
};

inline constexpr const char* kDivisionByZero = "Floating point division by zero";
inline constexpr const char* kOverflow = "Floating point overflow";
inline constexpr const char* kInvalidOperation = "Invalid floating point operation";

// base raised to exponent: 1 for a zero exponent, 0 for a zero base and a positive exponent,
// repeated squaring for a whole exponent within the 32-bit range (reciprocal for a negative
// one), exp(exponent * ln(base)) otherwise. A result too small for the type becomes 0.
long double Power(long double base, long double exponent);

// The calculator's product and quotient, faulting where the hardware would.
long double Product(long double a, long double b);
long double Quotient(long double dividend, long double divisor);

}  // namespace velmor
