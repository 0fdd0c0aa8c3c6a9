#pragma once

#include <exception>

#include "editor/annealing_power.h"
#include "params/failures.h"

namespace velmor {

// A show must never leave the window holding part of one set and part of another, yet the
// calculator's rules that its annealing steps start can fail half-way through: they compute
// with Edit6 and Edit2 before the show has replaced those texts, with Edit7, which no set
// carries, and with the arithmetic of the new values. So each such step runs through here and
// a failure ends only the rule chain of that step, never the show:
//  - a text that does not convert is one the show goes on to replace, or Edit7's; the
//    recomputation it would have fed is skipped and the show carries on;
//  - an arithmetic fault comes from the values themselves; the first one is raised once every
//    value of the set is on show, so the load still reports it and stops there.
// Steps that run only `j` and the click rules cannot fail and run as they are.
class CalculatorSteps {
 public:
  template <class Step>
  void run(Step&& step) {
    try {
      step();
    } catch (const ArithmeticError&) {
      if (!first_) first_ = std::current_exception();
    } catch (const ConversionError&) {
    }
  }

  void raiseFirst() const {
    if (first_) std::rethrow_exception(first_);
  }

 private:
  std::exception_ptr first_;
};

}  // namespace velmor
