#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "check/finding.h"

namespace velmor::check {

// How many causes of one code one file shows; the rest are counted on one line.
inline constexpr std::size_t kShownPerCode = 20;
// How many causes of one code left out one list tells apart; beyond them, each further
// finding of the code that is not of a cause already known counts as a cause of its own.
inline constexpr std::size_t kHiddenPerCode = 4096;

// The findings of one file by cause, in the order found: a cause is a code, a severity and a
// message, on however many lines (a line counts once; the first line's keyword stays). The first
// kShownPerCode causes of each code in full, the others only counted. Parts of a file checked side
// by side are appended in file order, with the same result as one list of the whole file.
class FindingList {
 public:
  FindingList() = default;
  explicit FindingList(std::string file) : file_(std::move(file)) {}

  const std::string& file() const { return file_; }

  // A finding of one line, or a cause with its count and lines.
  void Add(Finding finding);
  void Add(Severity severity, Code code, std::optional<std::uint64_t> line, std::string keyword,
           std::string message);
  // A cause left out and counted only.
  void Count(Code code, Severity severity);
  // Adds a finding whose message `makeMessage` builds.
  template <class MakeMessage>
  void Report(Severity severity, Code code, std::optional<std::uint64_t> line,
              std::string_view keyword, MakeMessage&& makeMessage) {
    Add(severity, code, line, std::string(keyword), makeMessage());
  }

  // Adds `offset` to every line held: a part numbers its lines from its start.
  void ShiftLines(std::uint64_t offset);
  // Takes in the findings of the lines after those of this list.
  void Append(FindingList&& later);
  // Takes in the findings of a later look at the same lines, of other codes: both in line
  // order (a finding without a line after every other), the result too, as if found in one
  // pass.
  void MergeByLine(FindingList&& other);

  // Room for `findings` causes shown, to be added.
  void Reserve(std::size_t findings);
  bool Empty() const;
  // The causes shown, then for each code with causes left out, one line with their count.
  std::vector<Finding> Take() &&;

 private:
  // A cause left out: what tells it apart, and its lines.
  struct Hidden {
    std::uint64_t key = 0;
    Code code = Code::Record;
    Severity severity = Severity::Error;
    std::uint64_t count = 0;
    std::vector<std::uint64_t> lines;
    std::uint64_t last = 0;  // the last line, 0 for none
  };
  static std::size_t Index(Code code) { return static_cast<std::size_t>(code); }
  static std::uint64_t KeyOf(const Finding& finding);
  // The place in findings_ of the shown cause of `code` with `key`, or nullptr.
  std::size_t* ShownOf(Code code, std::uint64_t key);
  // A cause whose last line is `last` (0 for none).
  void AddCause(Finding finding, std::uint64_t last);
  void AddHidden(Hidden hidden);
  void Overflow(Code code, Severity severity, std::uint64_t causes);

  std::string file_;
  std::vector<Finding> findings_;
  std::vector<std::uint64_t> lastOf_;  // by finding: its last line, 0 for none
  std::vector<Hidden> hidden_;
  // The shown causes of each code by key, and where they are in findings_.
  std::array<std::size_t, kCodeCount> shown_{};
  std::array<std::array<std::uint64_t, kShownPerCode>, kCodeCount> shownKeys_{};
  std::array<std::array<std::size_t, kShownPerCode>, kCodeCount> shownIndex_{};
  std::unordered_map<std::uint64_t, std::size_t> hiddenAt_;  // by key, into hidden_
  std::array<std::size_t, kCodeCount> hiddenKept_{};
  std::array<std::uint64_t, kCodeCount> overflowErrors_{};
  std::array<std::uint64_t, kCodeCount> overflowWarnings_{};
};

}  // namespace velmor::check
