// Buddies and the rows of the suicide-type and weapon top lists.
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <vector>

#include "statsgen/stats/buddies.h"
#include "statsgen/stats/counts.h"
#include "stats_fixture.h"
#include "console_capture.h"

namespace vortally {
namespace {

using namespace statstest;

// Runs WhoAreBuddies with the same info as both arguments and returns its console output. The
// printed count is the number of non-empty configured names, whether or not they play.
std::string Buddies(StatsInfo& info, const std::vector<std::string>& names) {
  vortest::ConsoleCapture capture;
  WhoAreBuddies(info, info, names);
  return capture.take();
}

// The buddy list is the first buddyCount entries of info.buddies, as player indexes.
std::vector<int> BuddyList(const StatsInfo& info) {
  return std::vector<int>(info.buddies.begin(), info.buddies.begin() + info.buddyCount);
}

// Matching is case-sensitive: "Alf" does not match "alf", so only Bob, at index 1, is a buddy.
TEST(StatsBuddies, NamesMatchExactly) {
  StatsInfo info;
  info.buddyNames[0] = "Alf";
  info.buddyNames[1] = "Bob";
  EXPECT_EQ(Buddies(info, {"alf", "Bob", "cid"}), "        Buddies in .cfg: 2\n");
  EXPECT_EQ(BuddyList(info), (std::vector<int>{1}));
}

// The list follows the configured order (cid at index 0, then alf at index 2). The repeated "alf"
// yields only its first index, 0. The empty entry adds nothing, and zed still counts toward the 3
// printed.
TEST(StatsBuddies, NamesInConfiguredOrderAtTheFirstMatch) {
  StatsInfo info;
  info.buddyNames[0] = "cid";
  info.buddyNames[2] = "alf";  // after an empty entry
  info.buddyNames[3] = "zed";  // not playing
  EXPECT_EQ(Buddies(info, {"alf", "Bob", "cid", "alf"}), "        Buddies in .cfg: 3\n");
  EXPECT_EQ(BuddyList(info), (std::vector<int>{2, 0}));
}

// Without names, or with a negative mode, the list is the first players by index. Mode 5 with 3
// ranked gives 0 to 2, and mode 0 gives none. Mode -30 gives 20 entries with 25 ranked and 4 with
// 4 ranked. The configured name P1 then plays no part.
TEST(StatsBuddies, FirstPlayersWhenNoNamesOrNegativeMode) {
  struct Case {
    bool names;
    int buddyMode;
    int rankedCount;
    std::vector<int> expected;
  };
  const std::vector<Case> cases = {
      {false, 5, 3, {0, 1, 2}},
      {false, 0, 3, {}},
      {true, -30, 25, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
      {true, -30, 4, {0, 1, 2, 3}},
      {false, -2, 4, {0, 1}},
  };
  for (const Case& c : cases) {
    StatsInfo info;
    if (c.names) info.buddyNames[0] = "P1";
    info.buddyMode = c.buddyMode;
    info.rankedCount = c.rankedCount;
    std::vector<std::string> names;
    for (int p = 0; p < 30; ++p) names.push_back("P" + std::to_string(p));
    EXPECT_EQ(Buddies(info, names),
              std::string("        Buddies in .cfg: ") + (c.names ? "1" : "0") + "\n");
    EXPECT_EQ(BuddyList(info), c.expected) << "buddyMode " << c.buddyMode;
  }
}

// Rows as the table code holds them: storage plus one pointer per player.
struct Rows {
  // Each pointer addresses a row inside `cells`. Resizing `cells` afterwards would reallocate it
  // and leave the pointers dangling.
  explicit Rows(int n) : cells(n), pointers(n) {
    for (int i = 0; i < n; ++i) pointers[i] = cells[i].data();
  }
  std::vector<std::array<std::int32_t, 7>> cells;
  std::vector<std::int32_t*> pointers;
  // Reads column c in the current pointer order, which the Calc routines rearrange.
  std::vector<int> column(int c) const {
    std::vector<int> values;
    for (const std::int32_t* row : pointers) values.push_back(row[c]);
    return values;
  }
};

// Gives each player frags and deaths with weapon 2 only, so weapon 2 is the one the row routines
// rank.
StatsInfo WithWeapons(const std::vector<std::pair<int, int>>& fragsDeaths) {
  StatsInfo info = MakeInfo(1, {}, static_cast<int>(fragsDeaths.size()));
  CreatePlayerRecords(info, info);
  for (std::size_t p = 0; p < fragsDeaths.size(); ++p) {
    info.players[p]->weaponFrags[2] = fragsDeaths[p].first;
    info.players[p]->weaponDeaths[2] = fragsDeaths[p].second;
  }
  return info;
}

TEST(StatsBuddies, WeaponRows) {
  // Keys: 3:1 is 5000, 0:0 has none, 1:3 is -5000, 2:0 is 10000, 1:2 is
  // -3333 (truncated toward zero).
  StatsInfo info = WithWeapons({{3, 1}, {0, 0}, {1, 3}, {2, 0}, {1, 2}});
  Rows rows(5);
  CalcTopWeaponUsage(2, info, info.players, rows.pointers);
  // Rows sorted by key, highest first. Player 1, who never used the weapon, gets INT32_MIN and so
  // comes last.
  EXPECT_EQ(rows.column(0), (std::vector<int>{3, 0, 4, 2, 1}));
  EXPECT_EQ(rows.column(1), (std::vector<int>{10000, 5000, -3333, -5000,
                                              std::numeric_limits<std::int32_t>::min()}));
  // Row 1 now belongs to player 0: 3 frags − 1 death = 2 net, and 3 + 1 = 4 total.
  EXPECT_EQ(rows.pointers[1][2], 2);  // net
  EXPECT_EQ(rows.pointers[1][3], 3);  // frags
  EXPECT_EQ(rows.pointers[1][4], 1);  // deaths
  EXPECT_EQ(rows.pointers[1][5], 0);
  EXPECT_EQ(rows.pointers[1][6], 4);  // total
}

// With weapon 5 unused by everyone, every key is INT32_MIN and the rows stay in player order.
TEST(StatsBuddies, UnusedWeaponKeepsThePlayerOrder) {
  StatsInfo info = WithWeapons({{3, 1}, {0, 0}, {1, 3}});
  Rows rows(3);
  CalcTopWeaponUsage(5, info, info.players, rows.pointers);
  EXPECT_EQ(rows.column(0), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(rows.column(1), std::vector<int>(3, std::numeric_limits<std::int32_t>::min()));
}

TEST(StatsBuddies, SuicideTypeRowsInExchangeOrder) {
  StatsInfo info = WithWeapons({{0, 0}, {0, 0}, {0, 0}, {0, 0}});
  const int counts[] = {1, 1, 2, 0};
  for (int p = 0; p < 4; ++p) info.players[p]->suicidesPerType[3] = counts[p];
  Rows rows(4);
  CalcTopCreativeFODs(3, info, info.players, rows.pointers);
  // 1, 1, 2, 0: the 2 swaps with the first 1, which lands behind the second.
  EXPECT_EQ(rows.column(0), (std::vector<int>{2, 1, 0, 3}));
  // Column 1 holds each player's count of suicide type 3, in the order column 0 gives.
  EXPECT_EQ(rows.column(1), (std::vector<int>{2, 1, 1, 0}));
}

}  // namespace
}  // namespace vortally
