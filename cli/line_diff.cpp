#include "cli/line_diff.h"

#include <algorithm>
#include <cstdint>

namespace velmor::cli {

namespace {

// Beyond this many pairs of changed lines the table would be too large: the changed stretch
// is then shown as all removed and all added, which is still a correct diff.
constexpr std::size_t kMostTableCells = std::size_t{1} << 24;

}  // namespace

std::vector<LineChange> LineDiff(const std::vector<std::string>& a,
                                 const std::vector<std::string>& b) {
  std::size_t prefix = 0;
  while (prefix < a.size() && prefix < b.size() && a[prefix] == b[prefix]) ++prefix;
  std::size_t suffix = 0;
  while (suffix < a.size() - prefix && suffix < b.size() - prefix &&
         a[a.size() - 1 - suffix] == b[b.size() - 1 - suffix]) {
    ++suffix;
  }
  const std::size_t n = a.size() - prefix - suffix;
  const std::size_t m = b.size() - prefix - suffix;
  const auto lineA = [&](std::size_t i) -> const std::string& { return a[prefix + i]; };
  const auto lineB = [&](std::size_t j) -> const std::string& { return b[prefix + j]; };

  std::vector<LineChange> changes;
  if ((n + 1) * (m + 1) > kMostTableCells) {
    for (std::size_t i = 0; i < n; ++i) changes.push_back({'-', lineA(i)});
    for (std::size_t j = 0; j < m; ++j) changes.push_back({'+', lineB(j)});
    return changes;
  }
  // common[i][j]: the longest common subsequence of the stretches from i and from j on.
  const std::size_t width = m + 1;
  std::vector<std::uint32_t> common((n + 1) * width, 0);
  for (std::size_t i = n; i-- > 0;) {
    for (std::size_t j = m; j-- > 0;) {
      common[i * width + j] =
          lineA(i) == lineB(j) ? common[(i + 1) * width + j + 1] + 1
                               : std::max(common[(i + 1) * width + j], common[i * width + j + 1]);
    }
  }
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < n || j < m) {
    if (i < n && j < m && lineA(i) == lineB(j)) {
      ++i;
      ++j;
    } else if (j == m || (i < n && common[(i + 1) * width + j] >= common[i * width + j + 1])) {
      changes.push_back({'-', lineA(i++)});
    } else {
      changes.push_back({'+', lineB(j++)});
    }
  }
  return changes;
}

}  // namespace velmor::cli
