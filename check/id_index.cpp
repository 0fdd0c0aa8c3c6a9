#include "check/id_index.h"

#include <algorithm>

namespace velmor::check {

namespace {

// The largest direct table for `ids` ids: a few slots an id, or a small table in any case.
std::int64_t DirectLimit(std::size_t ids) {
  // Eight slots an id, but at least 65536 and at most 2^28: 1000 ids may span 65536, 10000 ids
  // 80000.
  return std::min<std::int64_t>(std::max<std::int64_t>(8 * static_cast<std::int64_t>(ids), 1 << 16),
                                std::int64_t{1} << 28);
}

}  // namespace

std::size_t IdIndex::Slot(std::int32_t id) const {
  const std::uint32_t hash = static_cast<std::uint32_t>(id) * 0x9E3779B1u;
  // The upper bits_ bits of the product choose the slot, so bits_ must be above 0: a shift by 32
  // is undefined. GrowHashed, which runs before anything is hashed, sets it to 10 or more.
  return hash >> (32 - bits_);
}

void IdIndex::GrowHashed() {
  std::vector<std::int32_t> keys = std::move(keys_);
  std::vector<std::uint32_t> positions = std::move(positions_);
  bits_ = std::max(bits_ + 1, 10);
  keys_.assign(std::size_t{1} << bits_, 0);
  positions_.assign(std::size_t{1} << bits_, kAbsent);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // Slots depend on bits_, so the entries are hashed again rather than copied. The first growth
    // gives 1024 slots, each later one twice as many.
    if (positions[i] != kAbsent) InsertHashed(keys[i], positions[i]);
  }
}

void IdIndex::InsertHashed(std::int32_t id, std::uint32_t position) {
  const std::size_t mask = keys_.size() - 1;
  // Expects an id not yet in the table and at least one free slot, without which the probing would
  // not end. Callers keep the table at most half full.
  std::size_t slot = Slot(id);
  while (positions_[slot] != kAbsent) slot = (slot + 1) & mask;
  keys_[slot] = id;
  positions_[slot] = position;
}

std::vector<IdIndex::Repeat> IdIndex::Build(
    const std::vector<std::span<const std::int32_t>>& parts) {
  *this = IdIndex();
  std::vector<std::size_t> starts;
  std::int32_t low = INT32_MAX;
  std::int32_t high = INT32_MIN;
  for (const std::span<const std::int32_t> part : parts) {
    starts.push_back(size_);
    size_ += part.size();
    for (const std::int32_t id : part) {
      low = std::min(low, id);
      high = std::max(high, id);
    }
  }
  std::vector<Repeat> repeats;
  if (size_ == 0) return repeats;
  const std::int64_t range = std::int64_t{high} - low + 1;
  if (range > DirectLimit(size_)) {
    direct_ = false;
    while (size_ * 2 > keys_.size()) GrowHashed();
    std::size_t position = 0;
    for (const std::span<const std::int32_t> part : parts) {
      for (const std::int32_t id : part) {
        const std::uint32_t first = FindHashed(id);
        if (first == kAbsent) {
          InsertHashed(id, static_cast<std::uint32_t>(position));
        } else {
          repeats.push_back({position, first});
        }
        ++position;
      }
    }
    return repeats;
  }
  base_ = low;
  table_.assign(static_cast<std::size_t>(range), kAbsent);
  // One pass in file order, without threads or atomics: a slot takes its id's first position,
  // and a later record of the id is a repeat. The ids mostly come in order, so the table fills
  // about as fast as memory is written.
  std::size_t position = 0;
  for (const std::span<const std::int32_t> part : parts) {
    for (const std::int32_t id : part) {
      std::uint32_t& slot = table_[static_cast<std::size_t>(id - base_)];
      if (slot == kAbsent) {
        slot = static_cast<std::uint32_t>(position);
      } else {
        repeats.push_back({position, slot});
      }
      ++position;
    }
  }
  return repeats;
}

std::uint32_t IdIndex::FindHashed(std::int32_t id) const {
  if (keys_.empty()) return kAbsent;
  const std::size_t mask = keys_.size() - 1;
  std::size_t slot = Slot(id);
  // Entries are not removed one by one, so a free slot proves that the id is absent.
  while (positions_[slot] != kAbsent) {
    if (keys_[slot] == id) return positions_[slot];
    slot = (slot + 1) & mask;
  }
  return kAbsent;
}

std::size_t IdIndex::MemoryBytes() const {
  return table_.capacity() * sizeof(std::uint32_t) + keys_.capacity() * sizeof(std::int32_t) +
         positions_.capacity() * sizeof(std::uint32_t);
}

}  // namespace velmor::check
