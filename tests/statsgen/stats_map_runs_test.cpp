// Map runs: boundaries, players per map run, connects, uptimes, and the
// per-player queries of the tables (time present, frags per hour, place).
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "statsgen/stats/map_run_index.h"
#include "statsgen/stats/counts.h"
#include "statsgen/stats/map_runs.h"
#include "stats_fixture.h"
#include "console_capture.h"

namespace vortally {
namespace {

using namespace statstest;

constexpr int kDay = 20011021;

// Runs the map-run and counting steps on a fresh record.
void Prepare(StatsInfo& info) {
  vortest::ConsoleCapture capture;
  CreatePlayerRecords(info, info);
  MapChanges(info, info);
  PlayersPerMap(info, info);
  plSeenInMaps(info, info, info.players);
  plMapUptime(info, info);
  plFragsDeathsSuisEvents(info, info.players);
  BuildMapRunIndex(info, info);
  capture.take();
}

TEST(StatsMapRuns, OneMapRun) {
  StatsInfo info = MakeInfo(1, {Frag(0, 0, 1, 1), Frag(0, 1, 0, 1), Suicide(0, 0, 0)}, 2);
  vortest::ConsoleCapture capture;
  MapChanges(info, info);
  EXPECT_EQ(capture.take(), "        Number of Map Changes 1\n");
  EXPECT_EQ(info.levelChanges, 1);
  EXPECT_EQ(info.gleveloffset, (Counts{0, 3}));
}

TEST(StatsMapRuns, PlayersPerMapAndConnects) {
  // Player 0: one line in each of three map runs; player 1: ten lines in one.
  std::vector<FragLine> lines(9, Frag(0, 1, 2, 1));
  lines.push_back(Frag(0, 1, 0, 1));
  lines.push_back(Suicide(1, 0, 0));
  lines.push_back(Suicide(2, 0, 0));
  StatsInfo info = MakeInfo(1, lines, 3, {"alf", "Bob", "cid"});
  Prepare(info);
  EXPECT_EQ(info.levelChanges, 3);
  EXPECT_EQ(info.gleveloffset, (Counts{0, 10, 11, 12}));
  // A suicide adds its one player once.
  EXPECT_EQ(info.plpermap, (Counts{3, 1, 1}));
  EXPECT_EQ(info.playersServed, 5);
  EXPECT_EQ(info.maxPlayersPerMap, 3);
  EXPECT_EQ(info.players[0]->connects, 3);
  EXPECT_EQ(info.players[1]->connects, 1);
  EXPECT_EQ(info.players[2]->connects, 1);
  EXPECT_EQ(info.players[1]->name, "Bob");
}

TEST(StatsMapRuns, NoMapRunGivesNoMaximum) {
  StatsInfo info = MakeInfo(1, {}, 0);
  vortest::ConsoleCapture capture;
  MapChanges(info, info);
  PlayersPerMap(info, info);
  capture.take();
  EXPECT_EQ(info.levelChanges, 0);
  EXPECT_EQ(info.maxPlayersPerMap, -1);
  EXPECT_EQ(info.playersServed, 0);
}

// Map run 0 lasts 1800 s: player 0 makes 5 frags and dies once (net 4).
// Map run 1 lasts 59 s. Map run 2 lasts 3600 s: player 0 makes 7 frags.
// Map run 3 lasts 7200 s: player 1 dies 3 times (net -3).
StatsInfo FragsPerHourLog() {
  std::vector<FragLine> lines;
  lines.push_back(At(Frag(0, 1, 0, 1), kDay, 120000));
  for (int k = 0; k < 4; ++k) lines.push_back(At(Frag(0, 1, 0, 1), kDay, 121000));
  lines.push_back(At(Frag(0, 0, 1, 1), kDay, 123000));
  lines.push_back(At(Frag(1, 1, 0, 1), kDay, 130000));
  lines.push_back(At(Frag(1, 1, 0, 1), kDay, 130059));
  for (int k = 0; k < 7; ++k) lines.push_back(At(Frag(2, 2, 0, 1), kDay, 140000 + 10000 * (k == 6)));
  for (int k = 0; k < 3; ++k) lines.push_back(At(Frag(3, 1, 2, 1), kDay, 160000 + 20000 * (k == 2)));
  StatsInfo info = MakeInfo(1, lines, 3);
  info.minMapTime = 60;
  return info;
}

TEST(StatsMapRuns, UptimesAndMapTime) {
  StatsInfo info = FragsPerHourLog();
  vortest::ConsoleCapture capture;
  CreatePlayerRecords(info, info);
  MapChanges(info, info);
  plMapUptime(info, info);
  const std::string out = capture.take();
  EXPECT_EQ(out, "        Number of Map Changes 4\n        Map uptimes\n");
  EXPECT_EQ(info.mapUptime, (Counts{1800, 59, 3600, 7200}));
  // 12659 s = 3 h 30 min 59 s.
  EXPECT_EQ(info.mapTime, "3:30'59 Hours");
}

TEST(StatsMapRuns, UptimesWithoutDates) {
  StatsInfo info = FragsPerHourLog();
  info.metadata[0] = 0;
  Prepare(info);
  EXPECT_EQ(info.mapUptime, (Counts{0, 0, 0, 0}));
  EXPECT_EQ(info.mapTime, "0 Secs");
  EXPECT_EQ(getplFPH(info, info.players, 0, 0), 0);
  EXPECT_EQ(getplTimeInMaps(info, info.players, 0, 0), 0);
}

TEST(StatsMapRuns, FragsPerHour) {
  StatsInfo info = FragsPerHourLog();
  Prepare(info);
  EXPECT_EQ(getplFPH(info, info.players, 0, 0), 8);   // 4 / 0.5 h
  EXPECT_EQ(getplFPH(info, info.players, 0, 1), 0);   // 59 s < minMapTime 60
  EXPECT_EQ(getplFPH(info, info.players, 0, 2), 7);   // 7 / 1 h
  EXPECT_EQ(getplFPH(info, info.players, 1, 3), -1);  // -3 / 2 h = -1.5
  EXPECT_EQ(getplFPH(info, info.players, 1, 0), -8);
  info.minMapTime = 0;
  EXPECT_EQ(getplFPH(info, info.players, 0, 1), 2 * 3600 / 59);
}

TEST(StatsMapRuns, TimeInMapRunFromFirstToLastLine) {
  StatsInfo info = FragsPerHourLog();
  Prepare(info);
  EXPECT_EQ(getplTimeInMaps(info, info.players, 0, 0), 1800);
  EXPECT_EQ(getplTimeInMaps(info, info.players, 2, 3), 7200);
  EXPECT_EQ(getplTimeInMaps(info, info.players, 1, 2), 0);  // absent
  // Player 1 occurs in both lines of map run 1, 59 s apart.
  EXPECT_EQ(getplTimeInMaps(info, info.players, 1, 1), 59);
  EXPECT_EQ(getplTimeInMaps(info, info.players, 0, 7), 0);  // no such map run

  // The answer follows the record, wherever the array holds it.
  std::vector<PlInfo*> reversed(info.players.rbegin(), info.players.rend());
  EXPECT_EQ(getplTimeInMaps(info, reversed, 2, 0), 1800);
}

TEST(StatsMapRuns, SingleLineInMapRunGivesNoTime) {
  StatsInfo info = MakeInfo(1,
                            {At(Frag(0, 0, 1, 1), kDay, 100000), At(Frag(0, 2, 1, 1), kDay, 100500),
                             At(Frag(0, 2, 1, 1), kDay, 101000)},
                            3);
  Prepare(info);
  EXPECT_EQ(getplTimeInMaps(info, info.players, 0, 0), 0);
  EXPECT_EQ(getplTimeInMaps(info, info.players, 1, 0), 600);
  EXPECT_EQ(getplTimeInMaps(info, info.players, 2, 0), 300);
}

TEST(StatsMapRuns, PlaceOnMapRunKeepsTheExchangeOrderOfTies) {
  // Nets on map run 0: P0 +2, P1 +2, P2 +3, P3 -7; P4 only plays map run 1.
  std::vector<FragLine> lines = {Frag(0, 3, 0, 1), Frag(0, 3, 0, 1), Frag(0, 3, 1, 1),
                                 Frag(0, 3, 1, 1), Frag(0, 3, 2, 1), Frag(0, 3, 2, 1),
                                 Frag(0, 3, 2, 1), Suicide(1, 4, 0)};
  StatsInfo info = MakeInfo(1, lines, 5);
  Prepare(info);
  // Exchange sort of 2, 2, 3, -7: the 3 swaps with the first 2, which lands
  // behind the second: P2, P1, P0, P3.
  EXPECT_EQ(getplMapsWon(info, info.players, 2, 0), 1);
  EXPECT_EQ(getplMapsWon(info, info.players, 1, 0), 2);
  EXPECT_EQ(getplMapsWon(info, info.players, 0, 0), 3);
  EXPECT_EQ(getplMapsWon(info, info.players, 3, 0), 4);
  EXPECT_EQ(getplMapsWon(info, info.players, 4, 0), 0);
  EXPECT_EQ(getplMapsWon(info, info.players, 4, 1), 1);

  // The ties follow the array as the caller holds it: with P1 before P0,
  // 2, 2, 3, -7 in the order P1, P0, P2, P3 gives P2, P0, P1, P3.
  std::vector<PlInfo*> swapped = info.players;
  std::swap(swapped[0], swapped[1]);
  EXPECT_EQ(getplMapsWon(info, swapped, 1, 0), 2);  // P0
  EXPECT_EQ(getplMapsWon(info, swapped, 0, 0), 3);  // P1
}

TEST(StatsMapRuns, EventsOnlyPlayerHasNoPlace) {
  StatsInfo info = MakeInfo(45, {Frag(0, 0, 1, 1), OnePlayerEvent(0, 2, 3)}, 3);
  Prepare(info);
  EXPECT_EQ(info.plpermap[0], 3);
  EXPECT_EQ(getplMapsWon(info, info.players, 2, 0), 0);
  EXPECT_EQ(getplMapsWon(info, info.players, 1, 0), 1);
  EXPECT_EQ(getplMapsWon(info, info.players, 0, 0), 2);
}

TEST(StatsMapRuns, TimeInMapRunAgreesWithAScanOfItsLines) {
  // Random lines of 9 players over 12 map runs, one second apart; queries in
  // a scrambled order against the first and last line found by a scan.
  std::mt19937 random(7);
  std::vector<FragLine> lines;
  for (int i = 0; i < 600; ++i) {
    const int map = i / 50;
    const int victim = static_cast<int>(random() % 9);
    const int killer = random() % 4 == 0 ? victim : static_cast<int>(random() % 9);
    lines.push_back(At(Frag(map, victim, killer, 1), kDay, 100000 + (i / 60) * 100 + i % 60));
  }
  StatsInfo info = MakeInfo(1, lines, 9);
  Prepare(info);
  std::vector<std::pair<int, int>> queries;
  for (int p = 0; p < 9; ++p) {
    for (int m = 0; m < 12; ++m) queries.emplace_back(p, m);
  }
  std::shuffle(queries.begin(), queries.end(), random);
  for (auto [p, m] : queries) {
    int first = -1;
    int last = -1;
    for (int i = m * 50; i < m * 50 + 50; ++i) {
      if (lines[i][kVictim] == p || lines[i][kKiller] == p) {
        if (first < 0) first = i;
        last = i;
      }
    }
    const int expected = first >= 0 ? last - first : 0;  // one second per line
    EXPECT_EQ(getplTimeInMaps(info, info.players, p, m), expected) << p << " " << m;
  }
}

}  // namespace
}  // namespace vortally
