/*
 * Finds the keys that were added more than once, with one of two layouts that the constructor
 * chooses from the expected number of records. With a bit for each possible pair the workers have
 * kept just the repeats, so Repeated only sorts and thins them; without bits it sorts each
 * worker's full list and merges the lists. Repeated reads and reorders the parts, so it must not
 * run beside Add.
 */
#include "check/pair_table_p.h"

#include <algorithm>
#include <new>
#include <queue>
#include <thread>
#include <utility>

namespace velmor::check {

PairTable::PairTable(std::uint64_t species, std::uint64_t units, std::uint64_t records,
                     std::size_t workers)
    : species_(std::max<std::uint64_t>(species, 1)), parts_(std::max<std::size_t>(workers, 1)) {
  const std::uint64_t pairs = species_ * std::max<std::uint64_t>(units, 1);
  // The added word covers a remainder: 1000 species and 640 units make 640000 pairs and 10001
  // words, so the bits are used from 10001 records on.
  const std::uint64_t words = pairs / 64 + 1;
  if (words <= records && words <= SIZE_MAX / sizeof(std::uint64_t)) {
    auto* bits = static_cast<std::uint64_t*>(std::calloc(words, sizeof(std::uint64_t)));
    if (bits == nullptr) throw std::bad_alloc();
    bits_.reset(bits);
    words_ = words;
    return;
  }
  for (Part& part : parts_) part.keys.reserve(records / parts_.size() + records / 64 + 16);
}

std::vector<std::uint64_t> PairTable::Repeated() {
  std::vector<std::uint64_t> repeated;
  if (bits_) {
    for (Part& part : parts_) repeated.insert(repeated.end(), part.keys.begin(), part.keys.end());
    std::sort(repeated.begin(), repeated.end());
    // A key added three times found its bit set twice, and so stands here twice.
    repeated.erase(std::unique(repeated.begin(), repeated.end()), repeated.end());
    return repeated;
  }
  std::size_t keys = 0;
  for (const Part& part : parts_) keys += part.keys.size();
  {
    // Threads only where there is enough to share.
    std::vector<std::jthread> sorting;
    for (Part& part : parts_) {
      const auto sort = [&part] { std::sort(part.keys.begin(), part.keys.end()); };
      if (keys >= (std::size_t{1} << 16)) {
        // The threads are joined when their vector leaves the block, so the merge starts on sorted
        // parts.
        sorting.emplace_back(sort);
      } else {
        sort();
      }
    }
  }
  // The parts' keys merged in order: a key that follows itself is repeated.
  using Head = std::pair<std::uint64_t, std::size_t>;  // a key, and the part it is at the head of
  std::priority_queue<Head, std::vector<Head>, std::greater<>> heads;
  std::vector<std::size_t> next(parts_.size(), 0);
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    if (!parts_[i].keys.empty()) heads.push({parts_[i].keys[0], i});
  }
  bool any = false;
  std::uint64_t previous = 0;
  while (!heads.empty()) {
    const auto [key, i] = heads.top();
    heads.pop();
    // The flag keeps a first key of 0 from matching the initial previous, and the test of back()
    // enters a key seen three times just once.
    if (any && key == previous && (repeated.empty() || repeated.back() != key)) {
      repeated.push_back(key);
    }
    any = true;
    previous = key;
    if (++next[i] < parts_[i].keys.size()) heads.push({parts_[i].keys[next[i]], i});
  }
  return repeated;
}

std::size_t PairTable::MemoryBytes() const {
  std::size_t bytes = static_cast<std::size_t>(words_) * sizeof(std::uint64_t);
  for (const Part& part : parts_) bytes += part.keys.capacity() * sizeof(std::uint64_t);
  return bytes;
}

}  // namespace velmor::check
