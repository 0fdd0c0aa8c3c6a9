#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check/finding.h"

namespace velmor::check {

// How many findings of one code one file shows; the rest are counted on one line.
inline constexpr std::size_t kShownPerCode = 20;

// The findings of one file in the order found: the first kShownPerCode of each code in full,
// the others only counted. Parts of a file checked side by side are appended in file order.
class FindingList {
 public:
  FindingList() = default;
  explicit FindingList(std::string file) : file_(std::move(file)) {}

  const std::string& file() const { return file_; }

  // Whether a further finding of `code` would be shown; when not, Count() it instead of
  // building its message.
  bool Shows(Code code) const { return shown_[Index(code)] < kShownPerCode; }
  void Add(Finding finding);
  void Add(Severity severity, Code code, std::optional<std::uint64_t> line, std::string keyword,
           std::string message);
  void Count(Code code, Severity severity);
  // Adds a finding whose message is built only when it is shown.
  template <class MakeMessage>
  void Report(Severity severity, Code code, std::optional<std::uint64_t> line,
              std::string_view keyword, MakeMessage&& makeMessage) {
    if (!Shows(code)) {
      Count(code, severity);
      return;
    }
    Add(severity, code, line, std::string(keyword), makeMessage());
  }

  // Adds `offset` to the line of every finding held: a part numbers its lines from its start.
  void ShiftLines(std::uint64_t offset);
  void Append(FindingList&& later);
  // Takes in the findings of a later look at the same lines: both in line order (a finding
  // without a line after every other), the result too, as if found in one pass.
  void MergeByLine(FindingList&& other);

  bool Empty() const;
  // The findings shown, then for each code with findings left out, one line with their count.
  std::vector<Finding> Take() &&;

 private:
  static std::size_t Index(Code code) { return static_cast<std::size_t>(code); }

  std::string file_;
  std::vector<Finding> findings_;
  std::array<std::size_t, kCodeCount> shown_{};
  std::array<std::uint64_t, kCodeCount> omittedErrors_{};
  std::array<std::uint64_t, kCodeCount> omittedWarnings_{};
};

}  // namespace velmor::check
