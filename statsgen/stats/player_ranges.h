// Work split by player: the player numbers 0 .. count - 1 cut into ranges
// that the run's threads take one at a time.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "common/threads.h"

namespace vortally {

// Calls work(first, end) for consecutive ranges [first, end) covering
// 0 .. count - 1, on at most `threads` threads (one: in order on the calling
// thread). `work` must touch only what belongs to the players of its range.
template <class Work>
void forPlayerRanges(std::int32_t count, unsigned threads, Work work) {
  if (count <= 0) return;
  // A few ranges per thread, so that a thread that drew busy players does
  // not hold up the others; not too small, so that handing out stays cheap.
  const std::int32_t size = std::max<std::int32_t>(64, count / static_cast<std::int32_t>(threads * 8 + 1) + 1);
  const auto ranges = static_cast<std::size_t>((count + size - 1) / size);
  vor::parallelFor(ranges, threads, [&](std::size_t r) {
    const auto first = static_cast<std::int32_t>(r) * size;
    work(first, std::min(count, first + size));
  });
}

}  // namespace vortally
