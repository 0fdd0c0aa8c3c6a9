#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "editor/tmain.h"

namespace velmor {
namespace {

template <class Item>
void Append(std::vector<Item>& to, std::vector<Item> more) {
  to.insert(to.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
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

  std::vector<std::pair<int, ShowStep>> show;
  for (const FieldBinding& binding : bindings_) {
    show.push_back({binding.showStep, {&binding, nullptr}});
    gatherOrder_.push_back(&binding);
  }
  for (const ShowRule& rule : showRules_) show.push_back({rule.showStep, {nullptr, &rule}});
  const auto byStep = [](const auto& a, const auto& b) { return a.first < b.first; };
  std::sort(show.begin(), show.end(), byStep);
  if (std::adjacent_find(show.begin(), show.end(), [](const auto& a, const auto& b) {
        return a.first == b.first;
      }) != show.end())
    throw std::logic_error("two steps of the show share a place");
  std::transform(show.begin(), show.end(), std::back_inserter(showOrder_),
                 [](const auto& step) { return step.second; });

  std::sort(
      gatherOrder_.begin(), gatherOrder_.end(),
      [](const FieldBinding* a, const FieldBinding* b) { return a->gatherStep < b->gatherStep; });
  if (std::adjacent_find(gatherOrder_.begin(), gatherOrder_.end(),
                         [](const FieldBinding* a, const FieldBinding* b) {
                           return a->gatherStep == b->gatherStep;
                         }) != gatherOrder_.end())
    throw std::logic_error("two fields of the gather share a place");
}

}  // namespace velmor
