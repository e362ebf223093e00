// Awards counted by hand on a few Counter-Strike lines: bomb plants and
// defuses, ties, the minimum use of a weapon, and the day and week windows
// counted back from the last line's day.
#include "statsgen/stats/awards.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/game_catalogue.h"
#include "statsgen/input/names_in_effect.h"

namespace vortally {
namespace {

constexpr std::int32_t kPlant = 6;   // "Planted the Bomb" of Counter-Strike Enhanced
constexpr std::int32_t kDefuse = 7;  // "Defused the Bomb"

FragLine Line(std::int32_t date, std::int32_t victim, std::int32_t killer, std::int32_t weapon,
              std::int32_t event = -1) {
  FragLine line;
  line.fill(-1);
  line[kDate] = date;
  line[kTime] = 120000;
  line[kMapRun] = date == 20260301 ? 1 : 0;
  line[kVictim] = victim;
  line[kKiller] = killer;
  line[kFragWeapon] = weapon;
  line[kEventOne] = event;
  return line;
}

// "kind:player:value" of the awards of bucket 0 of the day (or week).
std::string Winners(const AwardList& list, bool week) {
  std::string text;
  for (const Award& a : list.awards) {
    if (a.bucket != 0 || a.week != week) continue;
    text += AwardTitle(vor::kModeCounterStrikeEnhanced, a) + ":" + std::to_string(a.player) + ":" +
            AwardFigure(a) + ";";
  }
  return text;
}

TEST(Awards, BombPlantsDefusesAndTies) {
  Settings settings;
  settings.awardMinMinutes = 10;
  settings.awardMinWeaponFrags = 3;
  MetaLogData data;
  data.gameMode = vor::kModeCounterStrikeEnhanced;
  data.namesInEffect = WholeVocabulary(data.gameMode);
  data.metadata[vor::kColDate] = 1;
  data.playerNames = {"Ann", "Bob", "Cid"};
  data.uniquePlayers = 3;
  data.uniqueMaps = 2;
  // February 28th: Cid plants twice and frags Ann 3 times with weapon 2.
  // March 1st: Ann plants once, Bob defuses twice, Cid once; Ann and Bob
  // frag each other twice (weapon 2); Cid frags Bob once with weapon 4.
  data.frags = {
      Line(20260228, 2, 2, -1, kPlant), Line(20260228, 2, 2, -1, kPlant), Line(20260228, 0, 2, 2),
      Line(20260228, 0, 2, 2),          Line(20260228, 0, 2, 2),
      Line(20260301, 0, 0, -1, kPlant), Line(20260301, 1, 1, -1, kDefuse), Line(20260301, 1, 1, -1, kDefuse),
      Line(20260301, 2, 2, -1, kDefuse), Line(20260301, 1, 0, 2), Line(20260301, 0, 1, 2),
      Line(20260301, 1, 0, 2),          Line(20260301, 0, 1, 2), Line(20260301, 1, 2, 4),
  };
  data.linesProcessed = static_cast<std::int32_t>(data.frags.size());
  Statistics stats;  // no map run index: no time, so no frags per hour award
  const auto list = BuildAwards(settings, data, stats);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->lastDate, 20260301);
  // The day: Ann and Bob 2 frags each (Ann first by name), Ann's streak
  // broken by Bob each time: 1 each, Ann first; weapon 2 short of 3 frags.
  const std::string weapon2 = std::string(AwardTitle(vor::kModeCounterStrikeEnhanced, Award{kAwardWeapon, false, 0, 0, 2, 0, 0}));
  EXPECT_EQ(Winners(*list, false),
            "Top fragger:0:2 frags;Longest streak:0:1 frags in a row;Most bomb plants:0:1 plants;"
            "Most bomb defuses:1:2 defuses;");
  // The week holds both days: Cid 4 frags, 3 in a row, 3 with weapon 2, 2
  // plants; Bob's 2 defuses.
  EXPECT_EQ(Winners(*list, true),
            "Top fragger:2:4 frags;Longest streak:2:3 frags in a row;" + weapon2 + ":2:3 frags;"
            "Most bomb plants:2:2 plants;Most bomb defuses:1:2 defuses;");
  // Newest first: the day's awards of March 1st, then the week's, then the
  // day before.
  ASSERT_FALSE(list->awards.empty());
  EXPECT_FALSE(list->awards.front().week);
  EXPECT_EQ(list->awards.back().endDate, 20260228);
}

TEST(Awards, NoneWithoutDates) {
  Settings settings;
  MetaLogData data;
  data.gameMode = vor::kModeCounterStrikeEnhanced;
  data.playerNames = {"Ann"};
  data.uniquePlayers = 1;
  data.uniqueMaps = 1;
  data.frags = {Line(-1, 0, 0, -1, kPlant)};
  data.linesProcessed = 1;
  Statistics stats;
  EXPECT_TRUE(BuildAwards(settings, data, stats)->awards.empty());
}

}  // namespace
}  // namespace vortally
