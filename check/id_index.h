#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace velmor::check {

// The ids of one input file (planning units or species), each with its position in the
// file's order (of the ids, or with Build of the records). Ids that fill most of their range (1 to
// n, as such files mostly number them) are held in a direct table, from the first insert on; others
// in a hash table. Built record by record, then frozen for lookups from several threads.
class IdIndex {
 public:
  static constexpr std::uint32_t kAbsent = 0xFFFFFFFF;

  // Adds `id`, first seen at `line`. When it was there already, returns the line it was
  // first seen at and keeps that.
  std::optional<std::uint64_t> Insert(std::int32_t id, std::uint64_t line);
  // Ends the inserts: drops the lines and makes a hashed index direct where it is dense.
  void Freeze();

  // An id given again: the positions of its record and of the id's first.
  struct Repeat {
    std::size_t position = 0;
    std::size_t first = 0;
  };
  // Makes a frozen index at once from a file's ids, as consecutive parts in file order, each
  // id at the position of its record. Returns the records whose id came before, in file order.
  std::vector<Repeat> Build(const std::vector<std::span<const std::int32_t>>& parts);

  // The id's position among the ids, or kAbsent.
  std::uint32_t Find(std::int32_t id) const {
    if (direct_) {
      const std::uint64_t offset = static_cast<std::uint64_t>(std::int64_t{id} - base_);
      return offset < table_.size() ? table_[offset] : kAbsent;
    }
    return FindHashed(id);
  }
  std::size_t Size() const { return lines_.empty() ? size_ : lines_.size(); }
  // The bytes held, for the memory figures.
  std::size_t MemoryBytes() const;

 private:
  std::uint32_t FindHashed(std::int32_t id) const;
  std::size_t Slot(std::int32_t id) const;
  // Makes the direct table cover `id`, or returns false where that would make it too sparse.
  bool Cover(std::int32_t id);
  void InsertHashed(std::int32_t id, std::uint32_t position);
  void ToHashed();
  void GrowHashed();

  bool direct_ = true;
  // Direct: positions by id - base_, kAbsent where there is no id.
  std::vector<std::uint32_t> table_;
  std::int64_t base_ = 0;
  // Hashed: ids and their positions; kAbsent marks a free slot.
  std::vector<std::int32_t> keys_;
  std::vector<std::uint32_t> positions_;
  int bits_ = 0;
  std::vector<std::uint64_t> lines_;  // by position, until frozen
  std::vector<std::int32_t> ids_;     // by position, until frozen
  std::size_t size_ = 0;
};

}  // namespace velmor::check
