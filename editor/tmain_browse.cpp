#include "tmain.h"

namespace velmor {

// The seven Browse buttons. Their clicks already lead here through the event boundary; the
// choosing of files and directories is still to come.
void Tmain::Button4Click() {}
void Tmain::Button5Click() {}
void Tmain::Button6Click() {}
void Tmain::Button7Click() {}
void Tmain::Button8Click() {}
void Tmain::Button9Click() {}
void Tmain::Button10Click() {}

}  // namespace velmor
