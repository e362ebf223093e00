// Frag and death rows (streaks): unbroken frags or deaths of one player
// within one map run, counted by length 1..20 (20 holds the longer ones), over
// the whole log per player and, for the tables, for one player on one map run.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "statsgen/stats_info.h"

namespace vortally {

// Fills fragRows and deathRows of every player over all map runs; `players`
// in player-number order. Needs MapChanges.
// On more than one thread each thread counts the rows of a range of player
// numbers; the rows are those of one thread.
void plFDSWinRow(const MetaLogData& data, const Statistics& stats, std::span<PlInfo* const> players,
                 unsigned threads = 1);
// One step: mode 0 applies a counted line (victim = slot 2, killer = slot 3,
// player numbers indexing `players`), mode 1 closes every open row.
void plupdateRowCounts(std::span<PlInfo* const> players, std::int32_t victim,
                       std::int32_t killer, std::int32_t mode);

// fragRowHist and deathRowHist of one player (a position in the array) on
// one map run.
void plmapmaxRow(const MetaLogData& data, Statistics& stats, std::span<PlInfo* const> players, std::int32_t player,
                 std::int32_t mapRun);
// One step of plmapmaxRow for player number `playerNumber` only; its work
// counter is the rowCounter of the record at that position of `players`.
void plmapmaxRowCounts(Statistics& stats, std::span<PlInfo* const> players, std::int32_t victim,
                       std::int32_t killer, std::int32_t playerNumber);
// After plmapmaxRow: the longest row (1..20) of kind 0 (frags) or 1 (deaths);
// 1 when there is none or for another kind.
std::int32_t plLongestStreak(const Statistics& stats, std::int32_t kind);

// The same for tables that hold the run record read-only: the two work arrays
// of one player on one map run, returned instead of stored in gInfo.
struct MapRowHist {
  std::array<std::int32_t, kRowLengths> fragRows{};
  std::array<std::int32_t, kRowLengths> deathRows{};
};
MapRowHist plMapRows(const StatsInfo& gInfo, std::span<PlInfo* const> players,
                     std::int32_t player, std::int32_t mapRun);
std::int32_t plLongestStreak(const MapRowHist& hist, std::int32_t kind);

}  // namespace vortally
