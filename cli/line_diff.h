#pragma once

#include <string>
#include <vector>

namespace velmor::cli {

struct LineChange {
  char mark;  // '-': only in the first list, '+': only in the second
  std::string line;
};

// The lines that are not common to both lists, in order: a longest common subsequence is
// kept, and within a changed stretch the removed lines come before the added ones.
std::vector<LineChange> LineDiff(const std::vector<std::string>& a,
                                 const std::vector<std::string>& b);

}  // namespace velmor::cli
