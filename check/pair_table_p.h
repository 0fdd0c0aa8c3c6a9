#pragma once

// Inside the check: the species–unit pairs of the planning unit versus species file, to find
// the pairs given more than once wherever they stand, while segments of the file are read side
// by side. A pair is a key over the positions of its ids in their files.

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace velmor::check {

class PairTable {
 public:
  // Pairs of `species` × `units` positions, added by `workers` workers; `records` is about how
  // many the file holds. Takes one bit a possible pair where that is at most 8 bytes a record,
  // and otherwise keeps the keys of the pairs, 8 bytes a record.
  PairTable(std::uint64_t species, std::uint64_t units, std::uint64_t records, std::size_t workers);

  std::uint64_t Key(std::uint32_t speciesAt, std::uint32_t unitAt) const {
    return std::uint64_t{unitAt} * species_ + speciesAt;
  }

  // From one worker at a time for each `worker`; different workers side by side.
  void Add(std::size_t worker, std::uint64_t key) {
    if (!bits_) {
      parts_[worker].keys.push_back(key);
      return;
    }
    std::uint64_t& word = bits_[key >> 6];
    const std::uint64_t bit = std::uint64_t{1} << (key & 63);
    if (parts_.size() == 1) {
      if (word & bit) parts_[0].keys.push_back(key);
      word |= bit;
      return;
    }
    // A write from the first touch of a page: a read first would map the shared zero page,
    // and the write after it would then copy that page and stop every worker's processor to
    // flush its mapping.
    const std::atomic_ref<std::uint64_t> shared(word);
    if ((shared.fetch_or(bit, std::memory_order_relaxed) & bit) != 0) {
      parts_[worker].keys.push_back(key);
    }
  }

  // Once every worker is done: the keys added more than once, in order, each once. Sorts what
  // the workers kept, on as many threads as there were workers.
  std::vector<std::uint64_t> Repeated();

  bool Dense() const { return bits_ != nullptr; }
  // The bytes held, for the memory figures.
  std::size_t MemoryBytes() const;

 private:
  struct Free {
    void operator()(std::uint64_t* words) const { std::free(words); }
  };
  // A worker's keys: with the bits, those already set; without, every key. A line of the cache
  // each, so that workers do not share one.
  struct alignas(64) Part {
    std::vector<std::uint64_t> keys;
  };

  std::uint64_t species_;
  std::uint64_t words_ = 0;
  std::unique_ptr<std::uint64_t[], Free> bits_;  // zero pages until written
  std::vector<Part> parts_;
};

}  // namespace velmor::check
