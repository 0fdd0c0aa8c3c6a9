#include "dialogs/tfrm_warning.h"
#include "editor/tmain.h"
#include "params/formatted_file.h"
#include "params/freeform_file.h"
#include "params/parameter_file.h"
#include "ui/core_file_name.h"

namespace velmor {
void Tmain::attachWindows(TfrmWarning& warning, TFdir& chooser) {
  warning_ = &warning;
  chooser_ = &chooser;
}

// Reads the file over the window's set as the core's loaded-file type does; the set takes
// what was read even when the read fails part-way, as reading into it directly would.
LoadedFile Tmain::readFile(FileStyle style, const MissingKeywordSink& sink) {
  LoadedFile loaded;
  loaded.params = params_;
  // Taken before the read, so that a change made while it reads is asked about at the next save.
  rememberDiskFile();
  checkFileOnDisk();
  setMemoLinesOnDisk({});
  try {
    ReadParameterFile(loaded, CoreFileName(filename), style, sink);
  } catch (...) {
    params_ = loaded.params;
    throw;
  }
  params_ = loaded.params;
  return loaded;
}

// The freeform load: the warning list is emptied first and filled while reading; the window
// changes only once the whole file has been read, and the list is shown after the window.
void Tmain::LoadFile2() {
  if (warning_) warning_->ResetWarning();
  const LoadedFile loaded = readFile(FileStyle::Freeform, [this](const std::string& keyword) {
    if (warning_) warning_->AddLine(keyword);
  });
  // The lines the writer would not write itself go into the memo, so that a save keeps them.
  keptLines_.fill(*misc_->Memo1, loaded.kept);
  setMemoLinesOnDisk({loaded.keptAt.begin(), loaded.keptAt.end()});
  tail_ = loaded.tail;
  ShowParameters(FileStyle::Freeform);
  if (warning_ && warning_->WarningActive) {
    warning_->show();
    warning_->raise();
    warning_->activateWindow();
  }
}

void Tmain::LoadFile() {
  readFile(FileStyle::Formatted, {});
  tail_.clear();
  ShowParameters(FileStyle::Formatted);
}

bool Tmain::SaveFile2() {
  if (!CheckChoice()) return false;
  const ThresholdValues threshold = GatherParameters(FileStyle::Freeform);
  WriteFreeformFile(params_, threshold, CoreFileName(filename), keptLines_.bytes(*misc_->Memo1),
                    input_->CheckBox13.isChecked(), input_->CheckBox12.isChecked(), tail_);
  setMemoLinesOnDisk(memoLinesAsWritten());
  rememberDiskFile();
  checkFileOnDisk();
  return true;
}

bool Tmain::SaveFile() {
  if (!CheckChoice()) return false;
  const ThresholdValues threshold = GatherParameters(FileStyle::Formatted);
  WriteFormattedFile(params_, threshold, CoreFileName(filename));
  setMemoLinesOnDisk({});
  rememberDiskFile();
  checkFileOnDisk();
  return true;
}

}  // namespace velmor
