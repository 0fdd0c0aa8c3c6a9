// Where the memo's lines stand in the file a check read, so that a finding on one of them
// leads to its line in the memo.
#include <algorithm>

#include "check/parameter_file_check.h"
#include "editor/controls/kept_lines_memo.h"
#include "editor/run_check_state.h"
#include "editor/tmain.h"
#include "params/freeform_file.h"

namespace velmor {

// The writer's own lines come first; how many there are depends only on whether it names the
// two optional files. An empty memo writes no line of its own.
std::vector<std::uint64_t> Tmain::memoLinesAsWritten() const {
  const QString text = MemoText(*misc_->Memo1);
  if (text.isEmpty()) return {};
  TRunParameters any;
  const std::uint64_t first =
      check::ParameterFileLines(FreeformFileText(any, {}, {}, input_->CheckBox13.isChecked(),
                                                 input_->CheckBox12.isChecked()))
          .size();
  std::vector<std::uint64_t> lines(static_cast<std::size_t>(text.count(QLatin1Char('\n'))) + 1);
  for (std::size_t i = 0; i < lines.size(); ++i) lines[i] = first + i;
  return lines;
}

void Tmain::setMemoLinesOnDisk(std::vector<std::uint64_t> lines) {
  runCheck_->memoLinesOnDisk = std::move(lines);
}

std::optional<std::size_t> Tmain::memoLineOf(const check::Finding& finding) const {
  const RunCheckState& state = *runCheck_;
  if (!finding.line || finding.file != state.checkedFile) return std::nullopt;
  const auto at = std::find(state.memoLines.begin(), state.memoLines.end(), *finding.line);
  if (at == state.memoLines.end()) return std::nullopt;
  return static_cast<std::size_t>(at - state.memoLines.begin());
}

}  // namespace velmor
