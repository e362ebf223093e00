// The exchange sort that orders Vortally's lists (largest first), computed
// fast: for each position p every later q is swapped with p when key[p] <
// key[q]. Ties end up in the order that scheme gives, and the tables show
// them in that order, so the result must be the scheme's, not any sort's.
#pragma once

#include <cstdint>
#include <numeric>
#include <span>
#include <utility>
#include <vector>

namespace vortally {

// Returns the order the exchange sort leaves: entry k is the original index
// of the key that ends at position k.
//
// A pass at p only swaps at the keys that beat the current key at p, that
// is at the strict running maxima of the rest of the array. A max tree over
// the keys finds each of those in O(log n), so a pass costs O((1 + swaps)
// log n) instead of n - p comparisons.
template <class Key>
std::vector<std::int32_t> exchangeSortOrder(std::span<const Key> keysIn) {
  const std::size_t n = keysIn.size();
  std::vector<std::int32_t> who(n);
  std::iota(who.begin(), who.end(), 0);
  if (n < 2) return who;

  std::vector<Key> key(keysIn.begin(), keysIn.end());
  std::size_t size = 1;
  while (size < n) size *= 2;
  // tree[node] = index of a largest key below node (leaves: own index).
  std::vector<std::int32_t> tree(2 * size, -1);
  auto better = [&](std::int32_t a, std::int32_t b) {
    if (a < 0) return b;
    if (b < 0) return a;
    return key[b] > key[a] ? b : a;
  };
  for (std::size_t i = 0; i < n; ++i) tree[size + i] = static_cast<std::int32_t>(i);
  for (std::size_t node = size - 1; node >= 1; --node) {
    tree[node] = better(tree[2 * node], tree[2 * node + 1]);
  }
  auto refresh = [&](std::size_t pos) {
    for (std::size_t node = (size + pos) / 2; node >= 1; node /= 2) {
      tree[node] = better(tree[2 * node], tree[2 * node + 1]);
    }
  };
  // First position >= from whose key is greater than v, or -1.
  auto firstGreater = [&](std::size_t from, const Key& v) -> std::int64_t {
    // Walk the left boundary upwards, then descend into the first subtree
    // that holds a greater key.
    std::size_t node = size + from;
    if (from >= n) return -1;
    auto holds = [&](std::size_t nd) { return tree[nd] >= 0 && key[tree[nd]] > v; };
    if (holds(node)) return static_cast<std::int64_t>(from);
    while (true) {
      // Move to the next subtree to the right of node's range.
      while (node & 1) {
        node /= 2;
        if (node == 0) return -1;
      }
      ++node;
      if (holds(node)) break;
    }
    while (node < size) node = holds(2 * node) ? 2 * node : 2 * node + 1;
    return static_cast<std::int64_t>(node - size);
  };

  for (std::size_t p = 0; p + 1 < n; ++p) {
    std::size_t from = p + 1;
    while (true) {
      const std::int64_t q = firstGreater(from, key[p]);
      if (q < 0) break;
      const auto uq = static_cast<std::size_t>(q);
      std::swap(key[p], key[uq]);
      std::swap(who[p], who[uq]);
      refresh(p);
      refresh(uq);
      from = uq + 1;
    }
  }
  return who;
}

template <class Key>
std::vector<std::int32_t> exchangeSortOrder(const std::vector<Key>& keys) {
  return exchangeSortOrder(std::span<const Key>(keys));
}

}  // namespace vortally
