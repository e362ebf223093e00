// An index of the frag lines by player and map run, built once by the
// statistics, so that the per-player per-map questions of the tables (time
// present, place, rows) look only at the lines of that player on that map
// run. Once built it is never changed: pages written side by side share it.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "statsgen/stats_info.h"

namespace vortally {

struct MapRunIndex {
  // What the index was built from; a change means it must be rebuilt.
  const FragLine* fragsData = nullptr;
  const std::int32_t* offsetsData = nullptr;
  std::int32_t lineCount = 0;
  std::int32_t runCount = 0;
  std::int32_t playerCount = 0;

  // Lines of each player in file order (a line of one player, such as a
  // suicide, is listed once): lines[lineStart[p] .. lineStart[p+1]).
  std::vector<std::int32_t> lineStart;
  std::vector<std::int32_t> lines;

  // One entry per player seen in a map run: its lines there are
  // lines[begin .. end). Entries of map run r are
  // entries[entryStart[r] .. entryStart[r+1]), by ascending player number.
  struct Entry {
    std::int32_t run = 0;
    std::int32_t player = 0;
    std::int32_t begin = 0;
    std::int32_t end = 0;
    std::int32_t seconds = 0;  // time present (0 without dates)
  };
  std::vector<std::int32_t> entryStart;
  std::vector<Entry> entries;

  // The same entries by player: those of player p, by ascending map run, are
  // entries[playerEntries[k]] for k in playerEntryStart[p] .. [p+1), and
  // playerRuns[k] is their map run.
  std::vector<std::int32_t> playerEntryStart;
  std::vector<std::int32_t> playerEntries;
  std::vector<std::int32_t> playerRuns;

  // Position of each player number in the player array as the statistics
  // left it (-1: not in the array).
  std::vector<std::int32_t> position;

  // The entry of a player number on a map run, or nullptr.
  const Entry* find(std::int32_t mapRun, std::int32_t player) const;
  // The lines of an entry.
  std::span<const std::int32_t> linesOf(const Entry& entry) const {
    return std::span<const std::int32_t>(lines).subspan(entry.begin, entry.end - entry.begin);
  }
  // Entries of a map run.
  std::span<const Entry> entriesOf(std::int32_t mapRun) const;
  // Position of player number `player` in `players` (-1 when it is not there):
  // from `position` when `players` is the array it was made from, else by
  // a search.
  std::int32_t positionOf(std::span<PlInfo* const> players, std::int32_t player) const;
};

// Builds stats.mapRunIndex for the frag lines, the map runs (gleveloffset)
// and the player array as they are now, with the time present of every
// entry (counted player by player on at most `threads` threads). The
// statistics call it last; a table test calls it after filling in its run
// by hand.
void BuildMapRunIndex(const MetaLogData& data, Statistics& stats, unsigned threads = 1);

// The index of the run. A missing index, or one built from other lines, map
// runs or players, is a fault of the caller (std::logic_error).
const MapRunIndex& mapRunIndex(const MetaLogData& data, const Statistics& stats);
inline const MapRunIndex& mapRunIndex(const StatsInfo& gInfo) { return mapRunIndex(gInfo, gInfo); }

}  // namespace vortally
