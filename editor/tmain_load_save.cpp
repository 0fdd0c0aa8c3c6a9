#include "core_file_name.h"
#include "params/formatted_file.h"
#include "params/freeform_file.h"
#include "tfrm_warning.h"
#include "tmain.h"

namespace velmor {
void Tmain::attachWindows(TfrmWarning& warning, TFdir& chooser) {
  warning_ = &warning;
  chooser_ = &chooser;
}

// The freeform load: the warning list is emptied first and filled while reading; the window
// changes only once the whole file has been read, and the list is shown after the window.
void Tmain::LoadFile2() {
  const std::string file = CoreFileName(filename);
  if (warning_) warning_->ResetWarning();
  const MissingKeywordSink sink = [this](const std::string& keyword) {
    if (warning_) warning_->AddLine(keyword);
  };
  ReadFreeformFile(params_, file, sink);
  // The lines the writer would not write itself go into the memo, so that a save keeps them.
  additionalText_.fill(*Memo1, KeptLines(file));
  ShowParameters(FileStyle::Freeform);
  if (warning_ && warning_->WarningActive) {
    warning_->show();
    warning_->raise();
    warning_->activateWindow();
  }
}

void Tmain::LoadFile() {
  ReadFormattedFile(params_, CoreFileName(filename));
  ShowParameters(FileStyle::Formatted);
}

bool Tmain::SaveFile2() {
  if (!CheckChoice()) return false;
  const ThresholdValues threshold = GatherParameters(FileStyle::Freeform);
  WriteFreeformFile(params_, threshold, CoreFileName(filename), additionalText_.bytes(*Memo1),
                    CheckBox13.isChecked(), CheckBox12.isChecked());
  return true;
}

bool Tmain::SaveFile() {
  if (!CheckChoice()) return false;
  const ThresholdValues threshold = GatherParameters(FileStyle::Formatted);
  WriteFormattedFile(params_, threshold, CoreFileName(filename));
  return true;
}

}  // namespace velmor
