#pragma once

#include "dialogs/tfdir.h"
#include "dialogs/tfrm_warning.h"
#include "editor/tmain.h"
#include "ui/interaction.h"

namespace velmor {

// The program's three windows, created hidden in this order and living as long as the program:
// the main window, the warning window, the directory chooser. They are the program's only
// global instances. The main window is the application's main window: closing it ends the
// program (the other two never keep it running).
class Program {
 public:
  explicit Program(Interaction& interaction);

  // Shows the main window; its first show performs the start-up load, when the warning window
  // and the chooser already exist.
  void show();

  Tmain& mainWindow() { return main_; }
  TfrmWarning& warningWindow() { return warning_; }
  TFdir& directoryChooser() { return chooser_; }

 private:
  Tmain main_;
  TfrmWarning warning_;
  TFdir chooser_;
};

}  // namespace velmor
