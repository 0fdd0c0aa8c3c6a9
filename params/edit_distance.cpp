#include "params/edit_distance.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace velmor {

std::size_t EditDistance(std::string_view a, std::string_view b, std::size_t limit) {
  const std::size_t beyond = limit + 1;
  if (a.size() > b.size() + limit || b.size() > a.size() + limit) return beyond;
  // Each character of one word found nowhere in the other takes an edit: a cheap bound that
  // spares most words the table. Characters are told apart by their low six bits, which can
  // only lower the bound.
  const auto characters = [](std::string_view word) {
    std::uint64_t mask = 0;
    for (const char c : word) mask |= std::uint64_t{1} << (static_cast<unsigned char>(c) & 63);
    return mask;
  };
  const std::uint64_t inA = characters(a);
  const std::uint64_t inB = characters(b);
  if (static_cast<std::size_t>(std::max(std::popcount(inA & ~inB), std::popcount(inB & ~inA))) >
      limit) {
    return beyond;
  }
  std::array<std::size_t, 64> rows[2];
  if (b.size() >= rows[0].size()) return beyond;
  // Only the cells within `limit` of the diagonal can stay within it: the others count as
  // beyond, and a row all beyond ends the count.
  std::size_t* previous = rows[0].data();
  std::size_t* current = rows[1].data();
  for (std::size_t j = 0; j <= b.size(); ++j) previous[j] = std::min(j, beyond);
  for (std::size_t i = 1; i <= a.size(); ++i) {
    const std::size_t first = i > limit ? i - limit : 1;
    const std::size_t last = std::min(b.size(), i + limit);
    current[first - 1] = first == 1 ? std::min(i, beyond) : beyond;
    std::size_t best = current[first - 1];
    for (std::size_t j = first; j <= last; ++j) {
      std::size_t cell = previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
      if (previous[j] + 1 < cell) cell = previous[j] + 1;
      if (current[j - 1] + 1 < cell) cell = current[j - 1] + 1;
      if (cell > beyond) cell = beyond;
      current[j] = cell;
      if (cell < best) best = cell;
    }
    if (best > limit) return beyond;
    if (last < b.size()) current[last + 1] = beyond;
    std::swap(previous, current);
  }
  return previous[b.size()];
}

}  // namespace velmor
