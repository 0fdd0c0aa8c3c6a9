#pragma once

#include <string_view>
#include <vector>

class QWidget;

namespace velmor {

class Tmain;

// The control that shows a keyword's value, and the boxes that enable or show it, which take
// the focus in its place while it cannot: first the nearest.
struct KeywordControl {
  std::string_view keyword;
  std::vector<QWidget*> controls;
};

// Every keyword of the set that the window shows, with its controls. VERSION has none.
std::vector<KeywordControl> KeywordControls(const Tmain& window);

// The entry of `keyword`, or nullptr.
const KeywordControl* FindKeywordControl(const std::vector<KeywordControl>& table,
                                         std::string_view keyword);

// The first of the entry's controls that can take the focus: enabled and not hidden.
QWidget* FocusableControl(const KeywordControl& entry);

}  // namespace velmor
