#include "editor/calculator_steps.h"
#include "editor/tmain.h"

namespace velmor {

// Every field the style carries into its control, and the rules that follow several of them,
// in the show order. The control rules run as each control changes; the annealing steps run
// through CalculatorSteps, so that only an arithmetic fault of the values ends the show, and
// only once every value is on show.
void Tmain::ShowParameters(FileStyle style) {
  CalculatorSteps calculator;
  for (const ShowStep& step : showOrder_) {
    if (step.rule) {
      step.rule->show(params_, style, calculator);
      continue;
    }
    const FieldBinding& binding = *step.binding;
    if (!StyleHolds(*binding.field, style)) continue;
    if (binding.feedsCalculator)
      calculator.run([&] { ShowValue(binding, params_); });
    else
      ShowValue(binding, params_);
  }
  calculator.raiseFirst();
}

}  // namespace velmor
