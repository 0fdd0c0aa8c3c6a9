/*
 * Prints what SaveRefusals returns for a parameter set, one refusal a line and the count last;
 * without refusals it writes nothing.
 */
#include "sweep/save_refusals.h"

#include "params/save_checks.h"

namespace velmor::sweep {

bool PassesSaveChecks(const TRunParameters& params, std::ostream& err) {
  const std::vector<std::string> refusals = SaveRefusals(params);
  for (const std::string& refusal : refusals) err << refusal << '\n';
  if (refusals.empty()) return true;
  err << ErrorCountMessage(static_cast<int>(refusals.size())) << '\n';
  return false;
}

}  // namespace velmor::sweep
