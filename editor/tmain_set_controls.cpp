#include "editor/tmain.h"

namespace velmor {

// The algorithm boxes from the run mode; any code outside the table clears all three.
void Tmain::SetControls() {
  const std::int32_t mode = params_.runopts;
  cbxAnnealOn.setChecked(mode == 0 || mode == 1 || mode == 2 || mode == 6);
  Label19.setVisible(cbxAnnealOn.isChecked());
  cbxHeuroOn.setChecked(mode == 0 || mode == 2 || mode == 3 || mode == 5);
  ComboBox1.setEnabled(cbxHeuroOn.isChecked());
  cbxItImpOn.setChecked(mode == 1 || mode == 2 || mode == 4 || mode == 5);
  ComboBox4.setEnabled(cbxItImpOn.isChecked());
  ComboBox1.selectItem(params_.heurotype);
}

}  // namespace velmor
