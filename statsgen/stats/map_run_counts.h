// Per-map-run counts of one player, kept sparse: a player takes part in few of
// the map runs of a long log, so only the runs with a count are stored. Reads
// like a vector of counts with a zero for every run that has none.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

namespace vortally {

class MapRunCounts {
 public:
  struct Entry {
    std::int32_t run = 0;
    std::int32_t count = 0;
  };

  MapRunCounts() = default;
  MapRunCounts(std::initializer_list<std::int32_t> counts) { *this = counts; }
  MapRunCounts& operator=(std::initializer_list<std::int32_t> counts) {
    entries_.clear();
    size_ = counts.size();
    std::int32_t run = 0;
    for (const std::int32_t count : counts) {
      if (count != 0) entries_.push_back(Entry{run, count});
      ++run;
    }
    return *this;
  }

  // n map runs, all counts zero.
  void assign(std::size_t n, std::int32_t zero) {
    (void)zero;
    entries_.clear();
    size_ = n;
  }
  std::size_t size() const { return size_; }

  // The count of map run `run` (zero when it has none); `run` < size().
  std::int32_t operator[](std::size_t run) const {
    const Entry* entry = find(static_cast<std::int32_t>(run));
    return entry != nullptr ? entry->count : 0;
  }
  // The count of map run `run` for changing; an absent run is added as zero.
  // Counting walks the map runs in order, so the new run is mostly the last.
  std::int32_t& operator[](std::size_t run) {
    const auto key = static_cast<std::int32_t>(run);
    if (entries_.empty() || entries_.back().run < key) {
      entries_.push_back(Entry{key, 0});
      return entries_.back().count;
    }
    auto it = std::lower_bound(entries_.begin(), entries_.end(), key,
                               [](const Entry& e, std::int32_t r) { return e.run < r; });
    if (it == entries_.end() || it->run != key) it = entries_.insert(it, Entry{key, 0});
    return it->count;
  }

  // The stored runs, by ascending run; every other run counts zero.
  std::span<const Entry> entries() const { return entries_; }

 private:
  const Entry* find(std::int32_t run) const {
    if (entries_.empty() || entries_.back().run < run) return nullptr;
    if (entries_.back().run == run) return &entries_.back();
    const auto it = std::lower_bound(entries_.begin(), entries_.end(), run,
                                     [](const Entry& e, std::int32_t r) { return e.run < r; });
    return it != entries_.end() && it->run == run ? &*it : nullptr;
  }

  std::size_t size_ = 0;
  std::vector<Entry> entries_;
};

// The count of a map run, zero outside the runs: the same reading as the
// tables' CountAt and the map run routines' countAt give a vector of counts
// (found through the argument's type).
inline std::int32_t CountAt(const MapRunCounts& counts, std::int64_t run) {
  if (run < 0 || static_cast<std::size_t>(run) >= counts.size()) return 0;
  return counts[static_cast<std::size_t>(run)];
}
inline std::int32_t countAt(const MapRunCounts& counts, std::int32_t run) {
  return CountAt(counts, run);
}

}  // namespace vortally
