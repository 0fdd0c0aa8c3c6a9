#pragma once

#include <functional>

#include "ui/interaction.h"

namespace velmor {

// The one place where a failure ends: every entry that the user or the program's start begins
// (typing, clicking, picking, a button command, the first show) runs through here. A failure
// raised inside, however deeply the handlers nest, ends the whole entry and is reported in the
// error box; whatever state the handlers reached stays.
class EventBoundary {
 public:
  explicit EventBoundary(Interaction& interaction) : interaction_(interaction) {}

  void run(const std::function<void()>& handler) const;

 private:
  Interaction& interaction_;
};

}  // namespace velmor
