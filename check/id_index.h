#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace velmor::check {

// The ids of one input file (planning units or species), each with its position in the
// file's order. Built record by record, then frozen for lookups from several threads: ids
// that fill most of their range get a direct table, others stay hashed.
class IdIndex {
 public:
  static constexpr std::uint32_t kAbsent = 0xFFFFFFFF;

  // Adds `id`, first seen at `line`. When it was there already, returns the line it was
  // first seen at and keeps that.
  std::optional<std::uint64_t> Insert(std::int32_t id, std::uint64_t line);
  // Ends the inserts: drops the lines and builds the lookup.
  void Freeze();

  // The id's position among the ids, or kAbsent. Only after Freeze().
  std::uint32_t Find(std::int32_t id) const {
    if (!direct_.empty()) {
      const std::uint64_t offset =
          static_cast<std::uint64_t>(static_cast<std::int64_t>(id) - minimum_);
      return offset < direct_.size() ? direct_[offset] : kAbsent;
    }
    return FindHashed(id);
  }
  std::size_t Size() const { return size_; }
  // The bytes held, for the memory figures.
  std::size_t MemoryBytes() const;

 private:
  std::uint32_t FindHashed(std::int32_t id) const;
  std::size_t Slot(std::int32_t id) const;
  void Grow();

  std::vector<std::int32_t> keys_;
  std::vector<std::uint32_t> positions_;  // kAbsent marks a free slot
  std::vector<std::uint64_t> lines_;      // by position, until frozen
  std::vector<std::uint32_t> direct_;     // by id - minimum_, when frozen dense
  std::int64_t minimum_ = 0;
  std::int64_t maximum_ = 0;
  std::size_t size_ = 0;
  int bits_ = 0;
};

}  // namespace velmor::check
