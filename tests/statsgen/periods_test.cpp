// Periods of the last days: calendar arithmetic and the lines of a period
// with its players and map runs numbered anew.
#include "statsgen/stats/periods.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vortally {
namespace {

// DayNumber counts days from 19700101, which is day 0, and DateOfDay turns a count back into a
// date. The cases cross month and year ends and leap rules. 2024 and 2000 have a Feb 29, but 1900
// has none. For example, 20260301 minus 59 days steps back over February (28) and January (31) to
// 20260101.
TEST(Periods, CalendarDays) {
  EXPECT_EQ(DayNumber(19700101), 0);
  EXPECT_EQ(DayNumber(19700201), 31);
  const struct {
    std::int32_t date;
    std::int32_t back;
    std::int32_t result;
  } cases[] = {
      {20260301, 6, 20260223},  {20260301, 29, 20260131}, {20260301, 59, 20260101},
      {20240301, 1, 20240229},  {20000301, 1, 20000229},  {19000301, 1, 19000228},
      {20260101, 1, 20251231},  {20261231, 0, 20261231},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DateOfDay(DayNumber(c.date) - c.back), c.result) << c.date << " - " << c.back;
  }
}

// A log whose date column in metadata is 0 has no period lengths. Otherwise the short and long
// lengths are listed in that order, equal lengths appear once, and a zero length is dropped.
TEST(Periods, LengthsFromTheSettings) {
  Settings settings;
  MetaLogData data;
  settings.noOfDaysRanked = 7;
  settings.noOfDaysRankedLong = 30;
  EXPECT_TRUE(PeriodLengths(settings, data).empty());  // no dates in the log
  data.metadata[vor::kColDate] = 1;
  EXPECT_EQ(PeriodLengths(settings, data), (std::vector<std::int32_t>{7, 30}));
  settings.noOfDaysRanked = 30;
  EXPECT_EQ(PeriodLengths(settings, data), (std::vector<std::int32_t>{30}));
  settings.noOfDaysRanked = 0;
  settings.noOfDaysRankedLong = 14;
  EXPECT_EQ(PeriodLengths(settings, data), (std::vector<std::int32_t>{14}));
  EXPECT_EQ(PeriodSuffix(14), "14d");
}

// Every slot starts at -1, and only date, time, map run, players and weapon 1 are set.
FragLine Line(std::int32_t date, std::int32_t run, std::int32_t victim, std::int32_t killer) {
  FragLine line;
  line.fill(-1);
  line[kDate] = date;
  line[kTime] = 120000;
  line[kMapRun] = run;
  line[kVictim] = victim;
  line[kKiller] = killer;
  line[kFragWeapon] = 1;
  return line;
}

// The cutoff 20260110 keeps lines dated on or after it, so the second and third lines stay. Only
// Bob (1) and Dee (3) appear in them. They become 0 and 1 in their old order, and playerOf maps
// each new number back to the old one. Map runs 1 and 2 become 0 and 1, carrying their names and
// level numbers. Metadata is copied unchanged.
TEST(Periods, FilteredLinesAreNumberedAnew) {
  MetaLogData all;
  all.metadata[vor::kColDate] = 1;
  all.playerNames = {"Ann", "Bob", "Cid", "Dee"};
  all.uniquePlayers = 4;
  all.mapNames = {"m0", "m1", "m2"};
  all.levelNumbers = {1, 2, 3};
  all.uniqueMaps = 3;
  all.frags = {Line(20260101, 0, 0, 1), Line(20260110, 1, 3, 1), Line(20260111, 2, 1, 3)};
  all.linesProcessed = 3;
  MetaLogData period;
  std::vector<std::int32_t> playerOf;
  FilterPeriodData(all, 20260110, period, playerOf);
  EXPECT_EQ(period.linesProcessed, 2);
  EXPECT_EQ(period.playerNames, (std::vector<std::string>{"Bob", "Dee"}));
  EXPECT_EQ(playerOf, (std::vector<std::int32_t>{1, 3}));
  EXPECT_EQ(period.mapNames, (std::vector<std::string>{"m1", "m2"}));
  EXPECT_EQ(period.levelNumbers, (std::vector<std::int32_t>{2, 3}));
  ASSERT_EQ(period.frags.size(), 2u);
  EXPECT_EQ(period.frags[0][kMapRun], 0);
  EXPECT_EQ(period.frags[0][kVictim], 1);  // Dee
  EXPECT_EQ(period.frags[0][kKiller], 0);  // Bob
  EXPECT_EQ(period.frags[1][kMapRun], 1);
  EXPECT_EQ(period.frags[1][kDate], 20260111);
  EXPECT_EQ(period.uniquePlayers, 2);
  EXPECT_EQ(period.uniqueMaps, 2);
  EXPECT_EQ(period.metadata, all.metadata);
}

// The player records' findings follow each player to his new number: of
// Ann, Bob (a bot), Cid and Dee (also played as Dora), the period keeps Bob
// and Dee.
TEST(Periods, BotsAndOtherNamesFollowTheNewNumbers) {
  MetaLogData all;
  all.metadata[vor::kColDate] = 1;
  all.playerNames = {"Ann", "Bob", "Cid", "Dee"};
  all.uniquePlayers = 4;
  all.mapNames = {"m0", "m1"};
  all.levelNumbers = {1, 2};
  all.uniqueMaps = 2;
  all.frags = {Line(20260101, 0, 0, 2), Line(20260110, 1, 3, 1)};
  all.linesProcessed = 2;
  // These per-player lists are indexed by the old number, so the filter must re-index them with
  // the same mapping. Ann and Cid drop out, and Dee keeps "Dora".
  all.playerIsBot = {0, 1, 0, 0};
  all.otherNames = {{}, {}, {}, {"Dora"}};
  MetaLogData period;
  std::vector<std::int32_t> playerOf;
  FilterPeriodData(all, 20260110, period, playerOf);
  ASSERT_EQ(period.playerNames, (std::vector<std::string>{"Bob", "Dee"}));
  EXPECT_EQ(period.playerIsBot, (std::vector<std::uint8_t>{1, 0}));
  EXPECT_EQ(period.otherNames, (std::vector<std::vector<std::string>>{{}, {"Dora"}}));
  // isBot looks up playerIsBot by the new number.
  EXPECT_TRUE(period.isBot(0));
  EXPECT_FALSE(period.isBot(1));
}

}  // namespace
}  // namespace vortally
