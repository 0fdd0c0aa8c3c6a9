#include "check/id_index.h"

#include <algorithm>

namespace velmor::check {

std::size_t IdIndex::Slot(std::int32_t id) const {
  const std::uint32_t hash = static_cast<std::uint32_t>(id) * 0x9E3779B1u;
  return bits_ == 0 ? 0 : hash >> (32 - bits_);
}

void IdIndex::Grow() {
  std::vector<std::int32_t> keys = std::move(keys_);
  std::vector<std::uint32_t> positions = std::move(positions_);
  bits_ = std::max(bits_ + 1, 10);
  keys_.assign(std::size_t{1} << bits_, 0);
  positions_.assign(std::size_t{1} << bits_, kAbsent);
  const std::size_t mask = keys_.size() - 1;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (positions[i] == kAbsent) continue;
    std::size_t slot = Slot(keys[i]);
    while (positions_[slot] != kAbsent) slot = (slot + 1) & mask;
    keys_[slot] = keys[i];
    positions_[slot] = positions[i];
  }
}

std::optional<std::uint64_t> IdIndex::Insert(std::int32_t id, std::uint64_t line) {
  if ((size_ + 1) * 2 > keys_.size()) Grow();
  const std::size_t mask = keys_.size() - 1;
  std::size_t slot = Slot(id);
  while (positions_[slot] != kAbsent) {
    if (keys_[slot] == id) return lines_[positions_[slot]];
    slot = (slot + 1) & mask;
  }
  keys_[slot] = id;
  positions_[slot] = static_cast<std::uint32_t>(size_);
  lines_.push_back(line);
  if (size_ == 0) {
    minimum_ = maximum_ = id;
  } else {
    minimum_ = std::min<std::int64_t>(minimum_, id);
    maximum_ = std::max<std::int64_t>(maximum_, id);
  }
  ++size_;
  return std::nullopt;
}

void IdIndex::Freeze() {
  std::vector<std::uint64_t>().swap(lines_);
  if (size_ == 0) return;
  const std::uint64_t range = static_cast<std::uint64_t>(maximum_ - minimum_) + 1;
  // A direct table where it costs at most four times the ids (or little in any case).
  if (range > std::max<std::uint64_t>(4 * size_, 1 << 16) || range > (1u << 28)) return;
  direct_.assign(range, kAbsent);
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    if (positions_[i] != kAbsent) direct_[keys_[i] - minimum_] = positions_[i];
  }
  std::vector<std::int32_t>().swap(keys_);
  std::vector<std::uint32_t>().swap(positions_);
}

std::uint32_t IdIndex::FindHashed(std::int32_t id) const {
  if (keys_.empty()) return kAbsent;
  const std::size_t mask = keys_.size() - 1;
  std::size_t slot = Slot(id);
  while (positions_[slot] != kAbsent) {
    if (keys_[slot] == id) return positions_[slot];
    slot = (slot + 1) & mask;
  }
  return kAbsent;
}

std::size_t IdIndex::MemoryBytes() const {
  return keys_.capacity() * sizeof(std::int32_t) + positions_.capacity() * sizeof(std::uint32_t) +
         lines_.capacity() * sizeof(std::uint64_t) + direct_.capacity() * sizeof(std::uint32_t);
}

}  // namespace velmor::check
