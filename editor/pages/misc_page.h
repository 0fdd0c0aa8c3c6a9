#pragma once

#include <vector>

#include "editor/controls/control_wrappers.h"
#include "editor/field_binding.h"

class QPlainTextEdit;
class QTabWidget;
class QWidget;

namespace velmor {

class EventBoundary;

// "Misc": the starting proportion, the random seed, the clumping rule, the best-score speedup
// and the notes box, which holds the file's kept lines.
class MiscPage {
 public:
  MiscPage(QTabWidget* pages, const EventBoundary& boundary);

  std::vector<FieldBinding> bindings();
  std::vector<ShowRule> showRules();

  QWidget* TabSheet5 = nullptr;
  FieldControl Edit8;               // PROP, the starting proportion
  CheckControl CheckBox9;           // a seed of one's own
  FieldControl Edit9;               // RANDSEED
  ListControl ComboBoxClumpType;    // CLUMPTYPE
  CheckControl CheckBox14;          // the best-score speedup on
  FieldControl Edit10;              // BESTSCORE
  QPlainTextEdit* Memo1 = nullptr;  // the kept lines

 private:
  void showBestScoreSwitch(const TRunParameters& set, FileStyle style);
  void showSeedSwitch(const TRunParameters& set);
};

}  // namespace velmor
