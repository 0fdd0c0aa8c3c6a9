#include "sweep/save_refusals.h"

#include "params/save_checks.h"

namespace velmor::sweep {

bool PassesSaveChecks(const TRunParameters& params, std::ostream& err) {
  int errors = 0;
  for (const auto& refusal : {CheckBoundaryModifier(params.blm), CheckIterations(params.iterations),
                              CheckRepeats(params.repeats)}) {
    if (refusal) {
      err << *refusal << '\n';
      ++errors;
    }
  }
  if (errors == 0) return true;
  err << ErrorCountMessage(errors) << '\n';
  return false;
}

}  // namespace velmor::sweep
