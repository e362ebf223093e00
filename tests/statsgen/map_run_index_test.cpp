// The index of the frag lines by player and map run: entries in run and
// player order whatever order the players appear in, and each entry's lines.
#include <gtest/gtest.h>

#include <vector>

#include "console_capture.h"
#include "statsgen/stats/map_run_index.h"
#include "statsgen/stats/map_runs.h"
#include "stats_fixture.h"

namespace vortally {
namespace {

using namespace statstest;

StatsInfo Indexed(std::vector<FragLine> lines, int players) {
  StatsInfo info = MakeInfo(1, std::move(lines), players);
  vortest::ConsoleCapture capture;
  MapChanges(info, info);
  BuildMapRunIndex(info, info);
  capture.take();
  return info;
}

std::vector<std::int32_t> LinesOf(const MapRunIndex& index, const MapRunIndex::Entry& entry) {
  std::vector<std::int32_t> lines;
  for (const std::int32_t line : index.linesOf(entry)) lines.push_back(line);
  return lines;
}

// Map run 0: player 1 is named first (as victim), player 2 only kills
// himself, between the lines of players 0 and 1. Map run 1: player 2 comes
// first and is in both of its lines.
TEST(MapRunIndex, EntriesByRunAndPlayerWithTheirLines) {
  const StatsInfo info = Indexed({Frag(0, 1, 0, 1), Suicide(0, 2, 0), Frag(0, 0, 1, 1),
                                  Frag(1, 0, 2, 1), Frag(1, 1, 2, 1)},
                                 3);
  const MapRunIndex& index = mapRunIndex(info);

  struct Expected {
    std::int32_t run, player, begin, end;
    std::vector<std::int32_t> lines;
  };
  const std::vector<Expected> expected = {
      {0, 0, 0, 3, {0, 2}}, {0, 1, 0, 3, {0, 2}}, {0, 2, 1, 2, {1}},
      {1, 0, 3, 4, {3}},    {1, 1, 4, 5, {4}},    {1, 2, 3, 5, {3, 4}},
  };
  ASSERT_EQ(index.entries.size(), expected.size());
  for (std::size_t e = 0; e < expected.size(); ++e) {
    const MapRunIndex::Entry& entry = index.entries[e];
    SCOPED_TRACE(e);
    EXPECT_EQ(entry.run, expected[e].run);
    EXPECT_EQ(entry.player, expected[e].player);
    EXPECT_EQ(entry.begin, expected[e].begin);
    EXPECT_EQ(entry.end, expected[e].end);
    EXPECT_EQ(LinesOf(index, entry), expected[e].lines);
    EXPECT_EQ(index.find(entry.run, entry.player), &entry);
  }
  EXPECT_EQ(index.entriesOf(0).size(), 3u);
  EXPECT_EQ(index.entriesOf(1).size(), 3u);
  EXPECT_EQ(index.find(2, 0), nullptr);  // no such map run
  EXPECT_EQ(index.find(0, 3), nullptr);  // no such player
}

// A player absent from a run has no entry there.
TEST(MapRunIndex, PlayerAbsentFromARun) {
  const StatsInfo info = Indexed({Frag(0, 1, 0, 1), Frag(1, 2, 0, 1), Frag(2, 1, 0, 1)}, 3);
  const MapRunIndex& index = mapRunIndex(info);
  EXPECT_EQ(index.find(1, 1), nullptr);
  EXPECT_EQ(index.find(0, 2), nullptr);
  ASSERT_NE(index.find(2, 1), nullptr);
  EXPECT_EQ(LinesOf(index, *index.find(2, 1)), std::vector<std::int32_t>{2});
  EXPECT_EQ(LinesOf(index, *index.find(1, 0)), std::vector<std::int32_t>{1});
}

}  // namespace
}  // namespace vortally
