#include "tmain.h"

namespace velmor {

// Start-up load and the Load, Save, Save As and Exit commands, with the file-style choice.
// Their buttons, the radio group and the first show already lead here through the event
// boundary; the commands themselves are still to come.
void Tmain::FormCreate() {}
void Tmain::Button1Click() {}
void Tmain::ButtonSaveClick() {}
void Tmain::ButtonSaveAsClick() {}
void Tmain::Button3Click() {}
void Tmain::RadioGroup1Click() {}
bool Tmain::FormCloseQuery() {
  return true;
}

}  // namespace velmor
