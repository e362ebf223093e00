// The fast exchange sort must leave ties exactly where the plain exchange
// scheme leaves them.
#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <random>
#include <vector>

#include "statsgen/stats/exchange_sort.h"

namespace vortally {
namespace {

// The scheme itself: for each p, swap every later q with p when key[p] < key[q].
std::vector<std::int32_t> PlainExchange(std::vector<int> keys) {
  std::vector<std::int32_t> who(keys.size());
  for (std::size_t i = 0; i < who.size(); ++i) who[i] = static_cast<std::int32_t>(i);
  for (std::size_t p = 0; p < keys.size(); ++p) {
    for (std::size_t q = p + 1; q < keys.size(); ++q) {
      if (keys[p] < keys[q]) {
        std::swap(keys[p], keys[q]);
        std::swap(who[p], who[q]);
      }
    }
  }
  return who;
}

TEST(StatsExchangeSort, SmallCases) {
  using V = std::vector<int>;
  using W = std::vector<std::int32_t>;
  EXPECT_EQ(exchangeSortOrder(V{}), W{});
  EXPECT_EQ(exchangeSortOrder(V{4}), W{0});
  EXPECT_EQ(exchangeSortOrder(V{3, 5, 5, 1}), (W{1, 2, 0, 3}));
  // A larger key behind two equal ones reverses them.
  EXPECT_EQ(exchangeSortOrder(V{2, 2, 3}), (W{2, 1, 0}));
  EXPECT_EQ(exchangeSortOrder(V{1, 2, 3, 4}), (W{3, 2, 1, 0}));
}

TEST(StatsExchangeSort, AgreesWithTheSchemeOnRandomKeysWithTies) {
  std::mt19937 random(12345);
  for (int round = 0; round < 400; ++round) {
    const int n = 1 + static_cast<int>(random() % (round % 10 == 0 ? 400 : 70));
    const int range = 1 + static_cast<int>(random() % (round % 3 == 0 ? 200 : 8));  // mostly ties
    std::vector<int> keys(n);
    for (int& k : keys) k = static_cast<int>(random() % range) - range / 2;
    if (round % 5 == 0) std::sort(keys.begin(), keys.end());  // ascending: most swaps
    ASSERT_EQ(exchangeSortOrder(keys), PlainExchange(keys)) << "round " << round;
  }
}

}  // namespace
}  // namespace vortally
