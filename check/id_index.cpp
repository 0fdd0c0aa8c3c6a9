#include "check/id_index.h"

#include <algorithm>

namespace velmor::check {

namespace {

// The largest direct table for `ids` ids: a few slots an id, or a small table in any case.
std::int64_t DirectLimit(std::size_t ids) {
  return std::min<std::int64_t>(std::max<std::int64_t>(8 * static_cast<std::int64_t>(ids), 1 << 16),
                                std::int64_t{1} << 28);
}

}  // namespace

std::size_t IdIndex::Slot(std::int32_t id) const {
  const std::uint32_t hash = static_cast<std::uint32_t>(id) * 0x9E3779B1u;
  return hash >> (32 - bits_);
}

bool IdIndex::Cover(std::int32_t id) {
  const std::int64_t end = base_ + static_cast<std::int64_t>(table_.size());
  if (!table_.empty() && id >= base_ && id < end) return true;
  std::int64_t low = table_.empty() ? id : std::min<std::int64_t>(base_, id);
  std::int64_t high = table_.empty() ? std::int64_t{id} + 1 : std::max<std::int64_t>(end, id + 1);
  if (high - low > DirectLimit(ids_.size() + 1)) return false;
  // Room beyond the new id for the ids to come, in the direction the table grew.
  const std::int64_t room = std::max<std::int64_t>(high - low, 1024);
  if (!table_.empty() && id < base_) {
    low = std::max<std::int64_t>(low - room, std::int64_t{INT32_MIN});
  } else {
    high = std::min<std::int64_t>(high + room, std::int64_t{INT32_MAX} + 1);
  }
  if (high - low > DirectLimit(ids_.size() + 1)) {
    low = std::min<std::int64_t>(base_, id);
    high = std::max<std::int64_t>(end, id + 1);
    if (table_.empty()) low = id, high = std::int64_t{id} + 1;
  }
  std::vector<std::uint32_t> table(static_cast<std::size_t>(high - low), kAbsent);
  if (!table_.empty()) std::copy(table_.begin(), table_.end(), table.begin() + (base_ - low));
  table_ = std::move(table);
  base_ = low;
  return true;
}

void IdIndex::GrowHashed() {
  std::vector<std::int32_t> keys = std::move(keys_);
  std::vector<std::uint32_t> positions = std::move(positions_);
  bits_ = std::max(bits_ + 1, 10);
  keys_.assign(std::size_t{1} << bits_, 0);
  positions_.assign(std::size_t{1} << bits_, kAbsent);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (positions[i] != kAbsent) InsertHashed(keys[i], positions[i]);
  }
}

void IdIndex::InsertHashed(std::int32_t id, std::uint32_t position) {
  const std::size_t mask = keys_.size() - 1;
  std::size_t slot = Slot(id);
  while (positions_[slot] != kAbsent) slot = (slot + 1) & mask;
  keys_[slot] = id;
  positions_[slot] = position;
}

void IdIndex::ToHashed() {
  direct_ = false;
  std::vector<std::uint32_t>().swap(table_);
  while ((ids_.size() + 1) * 2 > keys_.size()) GrowHashed();
  for (std::size_t i = 0; i < ids_.size(); ++i)
    InsertHashed(ids_[i], static_cast<std::uint32_t>(i));
}

std::optional<std::uint64_t> IdIndex::Insert(std::int32_t id, std::uint64_t line) {
  const std::uint32_t known = Find(id);
  if (known != kAbsent) return lines_[known];
  const auto position = static_cast<std::uint32_t>(ids_.size());
  if (direct_ && !Cover(id)) ToHashed();
  if (direct_) {
    table_[static_cast<std::size_t>(std::int64_t{id} - base_)] = position;
  } else {
    if ((ids_.size() + 1) * 2 > keys_.size()) GrowHashed();
    InsertHashed(id, position);
  }
  ids_.push_back(id);
  lines_.push_back(line);
  return std::nullopt;
}

void IdIndex::Freeze() {
  size_ = ids_.size();
  if (!direct_ && size_ > 0) {
    const auto [low, high] = std::minmax_element(ids_.begin(), ids_.end());
    const std::int64_t range = std::int64_t{*high} - *low + 1;
    if (range <= DirectLimit(size_) / 2) {
      direct_ = true;
      base_ = *low;
      table_.assign(static_cast<std::size_t>(range), kAbsent);
      for (std::size_t i = 0; i < size_; ++i) {
        table_[static_cast<std::size_t>(ids_[i] - base_)] = static_cast<std::uint32_t>(i);
      }
      std::vector<std::int32_t>().swap(keys_);
      std::vector<std::uint32_t>().swap(positions_);
    }
  }
  std::vector<std::uint64_t>().swap(lines_);
  std::vector<std::int32_t>().swap(ids_);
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
  while (positions_[slot] != kAbsent) {
    if (keys_[slot] == id) return positions_[slot];
    slot = (slot + 1) & mask;
  }
  return kAbsent;
}

std::size_t IdIndex::MemoryBytes() const {
  return table_.capacity() * sizeof(std::uint32_t) + keys_.capacity() * sizeof(std::int32_t) +
         positions_.capacity() * sizeof(std::uint32_t) + lines_.capacity() * sizeof(std::uint64_t) +
         ids_.capacity() * sizeof(std::int32_t);
}

}  // namespace velmor::check
