// Frag and death rows. A player's rowCounter is +n inside a frag row of n and
// -n inside a death row of n; a frag or a death that turns the sign closes
// the row, and the end of a map run closes every open row.
#include "statsgen/stats/rows.h"

#include <algorithm>
#include <vector>

#include "common/threads.h"
#include "statsgen/stats/counts.h"
#include "statsgen/stats/map_run_index.h"

namespace vortally {

namespace {

using RowArray = std::array<std::int32_t, kRowLengths>;

void addRow(RowArray& rows, std::int32_t length) {
  if (length <= 0) return;
  ++rows[std::min(length, kRowLengths) - 1];
}

// The player made a frag.
void stepFrag(std::int32_t& counter, RowArray& deathRows) {
  if (counter >= 0) {
    ++counter;
  } else {
    addRow(deathRows, -counter);
    counter = 1;
  }
}

// The player died (fragged or by its own hand).
void stepDeath(std::int32_t& counter, RowArray& fragRows) {
  if (counter <= 0) {
    --counter;
  } else {
    addRow(fragRows, counter);
    counter = -1;
  }
}

void closeRow(std::int32_t& counter, RowArray& fragRows, RowArray& deathRows) {
  if (counter > 0) addRow(fragRows, counter);
  if (counter < 0) addRow(deathRows, -counter);
  counter = 0;
}

// Events (outside game mode 0) neither extend nor break rows.
bool countsForRows(const MetaLogData& data, const FragLine& line) {
  return vor::hasItemColumns(data.gameMode) || !isEventLine(line);
}

PlInfo* recordAt(std::span<PlInfo* const> players, std::int32_t pos) {
  if (pos < 0 || static_cast<std::size_t>(pos) >= players.size()) return nullptr;
  return players[pos];
}

// One line applied to player number `p` alone.
void stepOnePlayer(std::int32_t& counter, RowArray& fragRows, RowArray& deathRows,
                   std::int32_t victim, std::int32_t killer, std::int32_t p) {
  if (victim != killer && killer == p) {
    stepFrag(counter, deathRows);
  } else if (victim == p) {
    stepDeath(counter, fragRows);
  }
}

// The rows of player number p on one map run, counted into the two arrays;
// `counter` is the work counter, closed (0) on return.
void mapRowsOf(const MetaLogData& data, const Statistics& stats, std::int32_t p, std::int32_t mapRun,
               std::int32_t& counter, RowArray& fragRows, RowArray& deathRows) {
  const MapRunIndex& index = mapRunIndex(data, stats);
  if (const MapRunIndex::Entry* entry = index.find(mapRun, p)) {
    for (const std::int32_t i : index.linesOf(*entry)) {
      const FragLine& line = data.frags[i];
      if (!countsForRows(data, line)) continue;
      stepOnePlayer(counter, fragRows, deathRows, line[kVictim], line[kKiller], p);
    }
  }
  closeRow(counter, fragRows, deathRows);
}

std::int32_t longest(const RowArray& rows) {
  for (std::int32_t length = kRowLengths; length >= 1; --length) {
    if (rows[length - 1] > 0) return length;
  }
  return 1;
}

}  // namespace

void plupdateRowCounts(std::span<PlInfo* const> players, std::int32_t victim,
                       std::int32_t killer, std::int32_t mode) {
  if (mode == 1) {
    for (PlInfo* p : players) closeRow(p->rowCounter, p->fragRows, p->deathRows);
    return;
  }
  if (mode != 0) return;
  PlInfo* V = recordAt(players, victim);
  PlInfo* K = recordAt(players, killer);
  if (V == nullptr || K == nullptr) return;
  if (victim != killer) stepFrag(K->rowCounter, K->deathRows);
  stepDeath(V->rowCounter, V->fragRows);
}

void plFDSWinRow(const MetaLogData& data, const Statistics& stats, std::span<PlInfo* const> players,
                 unsigned threads) {
  for (PlInfo* p : players) p->rowCounter = 0;
  const std::int32_t lines =
      std::min(data.linesProcessed, static_cast<std::int32_t>(data.frags.size()));
  const auto runs = std::min<std::int32_t>(std::max(data.uniqueMaps, 0),
                                           static_cast<std::int32_t>(stats.gleveloffset.size()) - 1);
  const auto count = static_cast<std::int32_t>(players.size());
  // Each thread owns a range of player numbers (one thread: all of them) and
  // walks every map run in order; a player's rows follow from its own lines.
  const std::int32_t parts = std::max<std::int32_t>(1, std::min<std::int32_t>(static_cast<std::int32_t>(threads), count));
  vor::parallelFor(static_cast<std::size_t>(parts), threads, [&](std::size_t part) {
    const auto first = static_cast<std::int32_t>(static_cast<std::int64_t>(count) * static_cast<std::int64_t>(part) / parts);
    const auto end = static_cast<std::int32_t>(static_cast<std::int64_t>(count) * static_cast<std::int64_t>(part + 1) / parts);
    auto own = [&](std::int32_t p) { return p >= first && p < end; };
    // Only the players of a map run can have a row open at its end, so only
    // those are closed there (closing a 0 counter changes nothing).
    std::vector<std::int32_t> seen;
    for (std::int32_t r = 0; r < runs; ++r) {
      seen.clear();
      const std::int32_t stop = std::min(stats.gleveloffset[r + 1], lines);
      for (std::int32_t i = std::max(stats.gleveloffset[r], 0); i < stop; ++i) {
        const FragLine& line = data.frags[i];
        const std::int32_t victim = line[kVictim];
        const std::int32_t killer = line[kKiller];
        if (!own(victim) && !own(killer)) continue;
        if (!countsForRows(data, line)) continue;
        PlInfo* V = recordAt(players, victim);
        PlInfo* K = recordAt(players, killer);
        if (V == nullptr || K == nullptr) continue;
        if (victim != killer && own(killer)) {
          stepFrag(K->rowCounter, K->deathRows);
          seen.push_back(killer);
        }
        if (own(victim)) {
          stepDeath(V->rowCounter, V->fragRows);
          seen.push_back(victim);
        }
      }
      for (const std::int32_t p : seen) {
        PlInfo* record = players[p];
        closeRow(record->rowCounter, record->fragRows, record->deathRows);
      }
    }
  });
}

void plmapmaxRowCounts(Statistics& stats, std::span<PlInfo* const> players, std::int32_t victim,
                       std::int32_t killer, std::int32_t playerNumber) {
  PlInfo* work = recordAt(players, playerNumber);
  if (work == nullptr) return;
  stepOnePlayer(work->rowCounter, stats.fragRowHist, stats.deathRowHist, victim, killer,
                playerNumber);
}

void plmapmaxRow(const MetaLogData& data, Statistics& stats, std::span<PlInfo* const> players, std::int32_t player,
                 std::int32_t mapRun) {
  stats.fragRowHist.fill(0);
  stats.deathRowHist.fill(0);
  const PlInfo* record = recordAt(players, player);
  if (record == nullptr) return;
  const std::int32_t p = record->plIndex;
  // Every other rowCounter is already 0: each row routine leaves them closed.
  PlInfo* work = recordAt(players, p);
  std::int32_t counter = 0;
  mapRowsOf(data, stats, p, mapRun, counter, stats.fragRowHist, stats.deathRowHist);
  if (work != nullptr) work->rowCounter = 0;
}

MapRowHist plMapRows(const StatsInfo& gInfo, std::span<PlInfo* const> players,
                     std::int32_t player, std::int32_t mapRun) {
  MapRowHist hist;
  const PlInfo* record = recordAt(players, player);
  if (record == nullptr) return hist;
  std::int32_t counter = 0;
  mapRowsOf(gInfo, gInfo, record->plIndex, mapRun, counter, hist.fragRows, hist.deathRows);
  return hist;
}

std::int32_t plLongestStreak(const Statistics& stats, std::int32_t kind) {
  if (kind == 0) return longest(stats.fragRowHist);
  if (kind == 1) return longest(stats.deathRowHist);
  return 1;
}

std::int32_t plLongestStreak(const MapRowHist& hist, std::int32_t kind) {
  if (kind == 0) return longest(hist.fragRows);
  if (kind == 1) return longest(hist.deathRows);
  return 1;
}

}  // namespace vortally
