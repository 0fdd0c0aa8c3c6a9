#include "app/program.h"

#include <QString>

namespace velmor {

Program::Program(Interaction& interaction) : main_(interaction), chooser_(main_.boundary()) {
  // The freeform load fills and shows the warning window; the directory Browse buttons run the
  // chooser.
  main_.attachWindows(warning_, chooser_);
  // OK in the chooser sets the main window's directory fields as code does, so their change
  // rules run; a failure there, or in opening a directory, ends in the main window's error box
  // through its event boundary.
  chooser_.setDirectoryFields({
      [this](const QString& directory) { main_.input().Edit17.setText(directory); },
      [this](const QString& directory) { main_.output().Edit18.setText(directory); },
  });
}

void Program::show() {
  main_.show();
}

}  // namespace velmor
