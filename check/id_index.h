#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace velmor::check {

// The ids of one input file (planning units or species), each with the position of its record
// in the file. Ids that fill most of their range (1 to n, as such files mostly number them) are
// held in a direct table, others in a hash table. Built at once, then read from several
// threads.
class IdIndex {
 public:
  static constexpr std::uint32_t kAbsent = 0xFFFFFFFF;

  // An id given again: the positions of its record and of the id's first.
  struct Repeat {
    std::size_t position = 0;
    std::size_t first = 0;
  };
  // Makes the index at once from a file's ids, as consecutive parts in file order, each id at
  // the position of its record. Returns the records whose id came before, in file order.
  std::vector<Repeat> Build(const std::vector<std::span<const std::int32_t>>& parts);

  // The id's position among the ids, or kAbsent.
  std::uint32_t Find(std::int32_t id) const {
    if (direct_) {
      const std::uint64_t offset = static_cast<std::uint64_t>(std::int64_t{id} - base_);
      return offset < table_.size() ? table_[offset] : kAbsent;
    }
    return FindHashed(id);
  }
  // The positions: the records of the file.
  std::size_t Size() const { return size_; }
  // The bytes held, for the memory figures.
  std::size_t MemoryBytes() const;

 private:
  std::uint32_t FindHashed(std::int32_t id) const;
  std::size_t Slot(std::int32_t id) const;
  void InsertHashed(std::int32_t id, std::uint32_t position);
  void GrowHashed();

  bool direct_ = true;
  // Direct: positions by id - base_, kAbsent where there is no id.
  std::vector<std::uint32_t> table_;
  std::int64_t base_ = 0;
  // Hashed: ids and their positions; kAbsent marks a free slot.
  std::vector<std::int32_t> keys_;
  std::vector<std::uint32_t> positions_;
  int bits_ = 0;
  std::size_t size_ = 0;
};

}  // namespace velmor::check
