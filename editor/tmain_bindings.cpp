/*
 * Gathers the bindings and show rules of the pages into one list each, then fixes the two orders
 * in which the window walks them. Names from the two tables are looked up in those lists, and the
 * orders keep pointers to what was found. Both lists must therefore be complete before the first
 * lookup and must not grow afterwards. A binding that is left out or named twice, or a name that
 * is unknown, throws std::logic_error while the window is being constructed.
 */
#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

#include "editor/tmain.h"

namespace velmor {
namespace {

// The show: each step a binding, by its keyword, or a page's show rule, by its name.
constexpr std::string_view kShowOrder[] = {
    "BLM",
    "PROP",
    "BESTSCORE",
    "best score switch",
    "RANDSEED",
    "seed switch",
    "NUMITNS",
    "STARTTEMP",
    "COOLFAC",
    "NUMTEMP",
    "NUMREPS",
    "COSTTHRESH",
    "THRESHPEN1",
    "THRESHPEN2",
    "cost threshold switch",
    "VERBOSITY",
    "RUNMODE",
    "HEURTYPE",
    "adaptive annealing",
    "INPUTDIR",
    "OUTPUTDIR",
    "MISSLEVEL",
    "SAVERUN",
    "SAVEBEST",
    "SAVESUMMARY",
    "SAVESCEN",
    "SAVETARGMET",
    "SAVESUMSOLN",
    "SAVELOG",
    "SAVESNAPSTEPS",
    "SAVESNAPCHANGES",
    "SAVESNAPFREQUENCY",
    "comma separated",
    "SCENNAME",
    "SPECNAME",
    "PUNAME",
    "PUVSPRNAME",
    "BLOCKDEFNAME",
    "block definition file",
    "BOUNDNAME",
    "boundary file",
    "ITIMPTYPE",
    "CLUMPTYPE",
    "snapshot boxes",
};

// The gather, and the save checks: each binding by its keyword.
constexpr std::string_view kGatherOrder[] = {
    "BLM",
    "PROP",
    "MISSLEVEL",
    "SAVERUN",
    "SAVEBEST",
    "SAVESUMMARY",
    "SAVESCEN",
    "SAVETARGMET",
    "SAVESUMSOLN",
    "SAVELOG",
    "SAVESNAPSTEPS",
    "SAVESNAPCHANGES",
    "SAVESNAPFREQUENCY",
    "SCENNAME",
    "NUMITNS",
    "STARTTEMP",
    "COOLFAC",
    "NUMTEMP",
    "RANDSEED",
    "BESTSCORE",
    "NUMREPS",
    "VERBOSITY",
    "RUNMODE",
    "ITIMPTYPE",
    "CLUMPTYPE",
    "HEURTYPE",
    "INPUTDIR",
    "OUTPUTDIR",
    "SPECNAME",
    "PUNAME",
    "PUVSPRNAME",
    "BOUNDNAME",
    "BLOCKDEFNAME",
    "COSTTHRESH",
    "THRESHPEN1",
    "THRESHPEN2",
};

template <class Item>
void Append(std::vector<Item>& to, std::vector<Item> more) {
  to.insert(to.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

// Returns null for a name no binding has, which the show loop takes as the cue to try the rules
// and the gather loop as a fault. The pointer leads into the vector and dies if the vector
// reallocates.
FieldBinding* BindingOf(std::vector<FieldBinding>& bindings, std::string_view keyword) {
  const auto found = std::find_if(bindings.begin(), bindings.end(), [&](const FieldBinding& b) {
    return keyword == b.field->keyword;
  });
  return found == bindings.end() ? nullptr : &*found;
}

[[noreturn]] void OrderFault(std::string_view order, std::string_view what) {
  throw std::logic_error("the " + std::string(order) + " order " + std::string(what));
}

}  // namespace

void Tmain::collectBindings() {
  Append(bindings_, problem_->bindings());
  Append(bindings_, runOptions_->bindings());
  Append(bindings_, annealing_->bindings());
  Append(bindings_, input_->bindings());
  Append(bindings_, output_->bindings());
  Append(bindings_, costThreshold_->bindings());
  Append(bindings_, misc_->bindings());
  Append(showRules_, annealing_->showRules());
  Append(showRules_, input_->showRules());
  Append(showRules_, output_->showRules());
  Append(showRules_, costThreshold_->showRules());
  Append(showRules_, misc_->showRules());

  for (const std::string_view name : kShowOrder) {
    if (FieldBinding* binding = BindingOf(bindings_, name)) {
      if (binding->showStep != 0) OrderFault("show", "names " + std::string(name) + " twice");
      // Steps count from 1, so that 0 can mean not yet placed, and rules use up places too: BLM is
      // step 1, PROP 2 and BESTSCORE 3, the best score switch takes the fourth place, and RANDSEED
      // is step 5.
      binding->showStep = static_cast<int>(showOrder_.size()) + 1;
      showOrder_.push_back({binding, nullptr});
      continue;
    }
    const auto rule = std::find_if(showRules_.begin(), showRules_.end(),
                                   [&](const ShowRule& r) { return name == r.name; });
    if (rule == showRules_.end()) {
      OrderFault("show", "names " + std::string(name) + ", which no page binds or shows");
    }
    showOrder_.push_back({nullptr, &*rule});
  }
  // Unknown names and repeated bindings have already been refused, so too few steps mean something
  // was left out, and too many mean a rule came up twice, which the loop does not check.
  if (showOrder_.size() != bindings_.size() + showRules_.size()) {
    OrderFault("show", "leaves out a binding or a show rule, or names a rule twice");
  }

  for (const std::string_view keyword : kGatherOrder) {
    FieldBinding* binding = BindingOf(bindings_, keyword);
    if (binding == nullptr) OrderFault("gather", "names " + std::string(keyword) + ", unbound");
    if (binding->gatherStep != 0) OrderFault("gather", "names " + std::string(keyword) + " twice");
    binding->gatherStep = static_cast<int>(gatherOrder_.size()) + 1;
    gatherOrder_.push_back(binding);
  }
  // With repeats and unknown keywords stopped above, equal counts prove that each binding is
  // gathered exactly once.
  if (gatherOrder_.size() != bindings_.size()) OrderFault("gather", "leaves out a binding");
}

}  // namespace velmor
