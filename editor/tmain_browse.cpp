#include <QFileInfo>

#include "dialogs/tfdir.h"
#include "editor/controls/chosen_path.h"
#include "editor/tmain.h"

namespace velmor {
namespace {

// A field's text names an existing directory; an empty text names none. A relative name is
// taken from the working directory.
bool NamesDirectory(const QString& text) {
  return !text.isEmpty() && QFileInfo(text).isDir();
}

}  // namespace

// The directory buttons open the chooser at the directory the field names, when it names one;
// otherwise where the chooser was last. What OK hands back is the chooser's business.
void Tmain::Button4Click() {
  if (!chooser_) return;
  if (NamesDirectory(input_->Edit17.text()))
    chooser_->DirectoryListBox1->setDirectory(input_->Edit17.text());
  chooser_->mode = 1;
  interaction_.runModal(*chooser_);
}

void Tmain::Button5Click() {
  if (!chooser_) return;
  if (NamesDirectory(output_->Edit18.text()))
    chooser_->DirectoryListBox1->setDirectory(output_->Edit18.text());
  chooser_->mode = 2;
  interaction_.runModal(*chooser_);
}

// The file buttons keep only the chosen file's bare name, since the parameter file names its
// input files within the input directory; a file elsewhere is taken with a warning.
void Tmain::browseInputFile(FieldControl& field) {
  SaveDialog1.title = QStringLiteral("Species File");
  SaveDialog1.fileName = field.text();
  SaveDialog1.initialDir = input_->Edit17.text();
  const std::optional<QString> chosen = interaction_.runFileDialog(SaveDialog1);
  if (!chosen) return;
  const ChosenPath path = SplitChosenPath(*chosen);
  field.setText(path.name);
  // Exact, letter case and trailing separators included.
  if (path.directory != input_->Edit17.text()) {
    interaction_.messageBox(
        QStringLiteral("Warning: This file is not in the current input directory."));
  }
  NumbersChanged();
}

void Tmain::Button6Click() {
  browseInputFile(input_->Edit12);
}
void Tmain::Button7Click() {
  browseInputFile(input_->Edit15);
}
void Tmain::Button8Click() {
  browseInputFile(input_->Edit20);
}
void Tmain::Button9Click() {
  browseInputFile(input_->Edit21);
}
void Tmain::Button10Click() {
  browseInputFile(input_->Edit22);
}

}  // namespace velmor
