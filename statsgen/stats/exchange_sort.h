// The exchange sort that orders Vortally's lists (largest first), computed
// fast: for each position p every later q is swapped with p when key[p] <
// key[q]. Ties end up in the order that scheme gives, and the tables show
// them in that order, so the result must be the scheme's, not any sort's.
#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <numeric>
#include <span>
#include <vector>

namespace vortally {

// Returns the order the exchange sort leaves: entry k is the original index
// of the key that ends at position k. Keys need only operator>.
//
// The keys end sorted, so only the order inside each group of equal keys is
// in question. A pass at p moves the strict running maxima of the rest one
// step along (each to the place of the next, the largest to p). Seen from a
// group of key v, only the keys >= v matter, and among those only whether a
// key is v (a member) or larger: a pass whose first key >= v is a member
// moves that member to the place of the first larger key, and every pass
// takes one larger key away. With the members in runs R0, R1, ... separated
// by g1, g2, ... larger keys, and g larger keys after the last run, the group
// ends as rot(...rot(rot(R0, g1) + R1, g2) + R2 ..., g), rot moving the front
// member to the back once per larger key. Counting the larger keys between
// members with a Fenwick tree makes the whole sort O(n log n) plus the
// rotations.
template <class Key>
std::vector<std::int32_t> exchangeSortOrder(std::span<const Key> keys) {
  const auto n = static_cast<std::int32_t>(keys.size());
  std::vector<std::int32_t> order(keys.size());
  std::iota(order.begin(), order.end(), 0);
  // Largest first; equal keys by position, which is what the groups need.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::int32_t a, std::int32_t b) { return keys[a] > keys[b]; });

  // Positions of the keys larger than the current group.
  std::vector<std::int32_t> tree(keys.size() + 1, 0);
  auto insert = [&](std::int32_t pos) {
    for (std::int32_t i = pos + 1; i <= n; i += i & -i) ++tree[i];
  };
  auto below = [&](std::int32_t pos) {  // larger keys at positions < pos
    std::int32_t count = 0;
    for (std::int32_t i = pos; i > 0; i -= i & -i) count += tree[i];
    return count;
  };
  auto between = [&](std::int32_t from, std::int32_t to) {  // in (from, to)
    return to - from > 1 ? below(to) - below(from + 1) : 0;
  };

  std::deque<std::int32_t> queue;
  auto rotate = [&](std::int32_t steps) {
    const auto size = static_cast<std::int32_t>(queue.size());
    std::int32_t k = steps % size;
    if (k <= size / 2) {
      for (; k > 0; --k) {
        queue.push_back(queue.front());
        queue.pop_front();
      }
    } else {
      for (k = size - k; k > 0; --k) {
        queue.push_front(queue.back());
        queue.pop_back();
      }
    }
  };

  for (std::int32_t first = 0; first < n;) {
    std::int32_t last = first + 1;
    while (last < n && !(keys[order[first]] > keys[order[last]])) ++last;
    if (last - first > 1) {
      queue.assign(1, order[first]);
      for (std::int32_t k = first + 1; k < last; ++k) {
        const std::int32_t gap = between(order[k - 1], order[k]);
        if (gap > 0) rotate(gap);
        queue.push_back(order[k]);
      }
      rotate(between(order[last - 1], n));
      std::copy(queue.begin(), queue.end(), order.begin() + first);
    }
    for (std::int32_t k = first; k < last; ++k) insert(order[k]);
    first = last;
  }
  return order;
}

template <class Key>
std::vector<std::int32_t> exchangeSortOrder(const std::vector<Key>& keys) {
  return exchangeSortOrder(std::span<const Key>(keys));
}

}  // namespace vortally
