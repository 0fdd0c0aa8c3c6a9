#include "program.h"

#include <QString>

#include "params/failures.h"

namespace velmor {

Program::Program(Interaction& interaction) : main_(interaction) {
  // The freeform load fills and shows the warning window; the directory Browse buttons run the
  // chooser.
  main_.attachWindows(warning_, chooser_);
  // OK in the chooser sets the main window's directory fields as code does, so their change
  // rules run; a failure there, or in opening a directory, ends in the main window's error box.
  chooser_.setDirectoryFields({
      [this](const QString& directory) { main_.Edit17.setText(directory); },
      [this](const QString& directory) { main_.Edit18.setText(directory); },
  });
  chooser_.setErrorReport([&interaction](const std::exception& failure) {
    interaction.errorBox(QString::fromStdString(ErrorBoxText(failure.what())));
  });
}

void Program::show() {
  main_.show();
}

}  // namespace velmor
