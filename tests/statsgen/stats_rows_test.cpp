// Frag and death rows over the whole log and for one player on one map run.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "statsgen/stats/map_run_index.h"
#include "statsgen/stats/counts.h"
#include "statsgen/stats/map_runs.h"
#include "statsgen/stats/rows.h"
#include "stats_fixture.h"
#include "console_capture.h"

namespace vortally {
namespace {

using namespace statstest;
using Rows = std::array<std::int32_t, kRowLengths>;

// Rows with the given lengths counted: {{2, 1}} -> entry 1 holds 1.
Rows RowsOf(std::vector<std::pair<int, int>> lengthCounts) {
  // Value-initialised, so every length the list leaves out is expected to be 0.
  Rows rows{};
  // Entry k holds rows of length k + 1, so lengths run from 1 to kRowLengths. For example, {{2,
  // 1}} sets entry 1 and {{20, 2}} sets entry 19.
  for (auto [length, count] : lengthCounts) rows[length - 1] = count;
  return rows;
}

// F: player 0 fragged player 1; D: player 1 fragged player 0; S: player 0
// killed himself; E: an event of player 0 (game mode 45).
FragLine F(int map) { return Frag(map, 1, 0, 1); }
// This is the same call as F with the two player arguments swapped, which makes player 1 the one
// who frags.
FragLine D(int map) { return Frag(map, 0, 1, 1); }
FragLine S(int map) { return Suicide(map, 0, 0); }

// Runs the stages on a two-player log in this order. The records come first because the row
// counting writes into them; map changes, rows and the map run index follow. The stages' console
// output is captured and dropped.
StatsInfo Rowed(int gameMode, std::vector<FragLine> lines) {
  StatsInfo info = MakeInfo(gameMode, std::move(lines), 2);
  vortest::ConsoleCapture capture;
  CreatePlayerRecords(info, info);
  MapChanges(info, info);
  plFDSWinRow(info, info, info.players);
  BuildMapRunIndex(info, info);
  capture.take();
  return info;
}

// For player 0, the two frags close as a row of 2 when D arrives. D is a death row of 1, closed by
// the last F. That F is a row of 1, closed at the end of the log, which leaves rowCounter at 0.
// Player 1 sees the mirror image.
TEST(StatsRows, FragFragDeathFrag) {
  StatsInfo info = Rowed(1, {F(0), F(0), D(0), F(0)});
  EXPECT_EQ(info.players[0]->fragRows, RowsOf({{1, 1}, {2, 1}}));
  EXPECT_EQ(info.players[0]->deathRows, RowsOf({{1, 1}}));
  EXPECT_EQ(info.players[1]->fragRows, RowsOf({{1, 1}}));
  EXPECT_EQ(info.players[1]->deathRows, RowsOf({{1, 1}, {2, 1}}));
  EXPECT_EQ(info.players[0]->rowCounter, 0);
}

// The suicides count as deaths for player 0. F F F closes as a frag row of 3, S S as a death row
// of 2, and the last F as a row of 1.
TEST(StatsRows, SuicideEndsAFragRowAndStartsADeathRow) {
  StatsInfo info = Rowed(1, {F(0), F(0), F(0), S(0), S(0), F(0)});
  EXPECT_EQ(info.players[0]->fragRows, RowsOf({{3, 1}, {1, 1}}));
  EXPECT_EQ(info.players[0]->deathRows, RowsOf({{2, 1}}));
}

TEST(StatsRows, RowsOfTwentyAndMoreShareTheLastEntry) {
  std::vector<FragLine> lines(25, F(0));
  lines.push_back(D(0));
  lines.insert(lines.end(), 20, F(0));
  StatsInfo info = Rowed(1, lines);
  // A row of 25 and a row of 20 both land in entry 19.
  EXPECT_EQ(info.players[0]->fragRows, RowsOf({{20, 2}}));
  EXPECT_EQ(info.players[1]->deathRows, RowsOf({{20, 2}}));

  // Fills the run-level histograms for position 0 on map run 0, which plLongestStreak then reads;
  // the row of 25 reads back as 20.
  plmapmaxRow(info, info, info.players, 0, 0);
  EXPECT_EQ(plLongestStreak(info, 0), 20);
  EXPECT_EQ(plLongestStreak(info, 1), 1);
}

// Map numbers 0 to 3 are four map runs, and a row never carries over a change of map. So F F | F
// and D D | D each give rows of 2 and 1.
TEST(StatsRows, RowsCloseAtTheEndOfAMapRun) {
  StatsInfo info = Rowed(1, {F(0), F(0), F(1), D(2), D(2), D(3)});
  EXPECT_EQ(info.players[0]->fragRows, RowsOf({{2, 1}, {1, 1}}));
  EXPECT_EQ(info.players[0]->deathRows, RowsOf({{2, 1}, {1, 1}}));
}

TEST(StatsRows, EventsNeitherExtendNorBreakRows) {
  const FragLine event = OnePlayerEvent(0, 0, 2);
  const FragLine actedOn = TwoPlayerEvent(0, 0, 1, 3);
  // In game mode 45, the one- and two-player events between the frags and deaths are skipped, so
  // both rows still reach length 2.
  StatsInfo info = Rowed(45, {F(0), event, actedOn, F(0), D(0), event, D(0)});
  EXPECT_EQ(info.players[0]->fragRows, RowsOf({{2, 1}}));
  EXPECT_EQ(info.players[0]->deathRows, RowsOf({{2, 1}}));
  EXPECT_EQ(info.players[1]->fragRows, RowsOf({{2, 1}}));
}

TEST(StatsRows, ItemLinesOfGameMode0AreCounted) {
  FragLine withItem = Frag(0, 1, 0, 1);
  // An item value in the event field of a game mode 0 frag line does not stop the line counting as
  // a frag.
  withItem[kEventOne] = 3;
  StatsInfo info = Rowed(0, {withItem, withItem});
  EXPECT_EQ(info.players[0]->fragRows, RowsOf({{2, 1}}));
}

TEST(StatsRows, OnePlayerOnOneMapRun) {
  // Map run 0 holds F F F, and map run 1 holds D F F D D D F.
  StatsInfo info = Rowed(1, {F(0), F(0), F(0), D(1), F(1), F(1), D(1), D(1), D(1), F(1)});
  // The array in another order: the query names a position, the rows are
  // those of the record there.
  std::vector<PlInfo*> reversed(info.players.rbegin(), info.players.rend());
  // Position 1 of the reversed array is player 0, so map run 1 gives frag rows 2, 1 and death rows
  // 1, 3.
  plmapmaxRow(info, info, reversed, 1, 1);
  EXPECT_EQ(info.fragRowHist, RowsOf({{2, 1}, {1, 1}}));
  EXPECT_EQ(info.deathRowHist, RowsOf({{1, 1}, {3, 1}}));
  EXPECT_EQ(plLongestStreak(info, 0), 2);
  EXPECT_EQ(plLongestStreak(info, 1), 3);
  EXPECT_EQ(plLongestStreak(info, 2), 1);
  // Player 1 on the same map run, through the read-only form.
  const MapRowHist hist = plMapRows(info, reversed, 0, 1);
  // Player 1 on map run 1 sees F, D D, F F F, D, which gives frag rows 1 and 3 and death rows 2
  // and 1.
  EXPECT_EQ(hist.fragRows, RowsOf({{3, 1}, {1, 1}}));
  EXPECT_EQ(hist.deathRows, RowsOf({{2, 1}, {1, 1}}));
  EXPECT_EQ(plLongestStreak(hist, 0), 3);
  // Neither query leaves a row open in any record.
  for (const PlInfo* p : info.players) EXPECT_EQ(p->rowCounter, 0);
}

TEST(StatsRows, PlayerWithoutLinesOnTheMapRunHasNoRows) {
  StatsInfo info = MakeInfo(1, {Frag(0, 1, 0, 1), Frag(1, 2, 1, 1)}, 3);
  vortest::ConsoleCapture capture;
  CreatePlayerRecords(info, info);
  MapChanges(info, info);
  BuildMapRunIndex(info, info);
  capture.take();
  // Prefilled with 7, so the check shows that the query clears the histogram rather than leaving
  // it untouched.
  info.fragRowHist.fill(7);
  plmapmaxRow(info, info, info.players, 2, 0);
  EXPECT_EQ(info.fragRowHist, Rows{});
  EXPECT_EQ(info.deathRowHist, Rows{});
  // Even with no rows, both streak queries answer 1.
  EXPECT_EQ(plLongestStreak(info, 0), 1);
  EXPECT_EQ(plLongestStreak(info, 1), 1);
}

TEST(StatsRows, SingleSteps) {
  StatsInfo info = MakeInfo(1, {}, 2);
  CreatePlayerRecords(info, info);
  // A positive rowCounter is the open frag row and a negative one the open death row. Two calls
  // make 2 for player 0 and -2 for player 1.
  plupdateRowCounts(info.players, 1, 0, 0);
  plupdateRowCounts(info.players, 1, 0, 0);
  EXPECT_EQ(info.players[0]->rowCounter, 2);
  EXPECT_EQ(info.players[1]->rowCounter, -2);
  // The call with final argument 1 closes both open rows into the arrays and resets the counter.
  plupdateRowCounts(info.players, 0, 0, 1);
  EXPECT_EQ(info.players[0]->fragRows, RowsOf({{2, 1}}));
  EXPECT_EQ(info.players[1]->deathRows, RowsOf({{2, 1}}));
  EXPECT_EQ(info.players[0]->rowCounter, 0);

  // One step of the per-map form touches the named player only.
  plmapmaxRowCounts(info, info.players, 0, 1, 0);
  // Player 0's counter goes from 0 to -1, an open death row of 1, while player 1's counter stays
  // at 0.
  EXPECT_EQ(info.players[0]->rowCounter, -1);
  EXPECT_EQ(info.players[1]->rowCounter, 0);
}

}  // namespace
}  // namespace vortally
