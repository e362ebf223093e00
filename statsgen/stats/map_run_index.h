// An index of the frag lines by player and map run, built in one pass, so
// that the per-player per-map questions of the tables (time present, place,
// rows) look only at the lines of that player on that map run.
#pragma once

#include <cstdint>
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
    std::int32_t seconds = 0;  // time present, once `timed`
    bool timed = false;
  };
  std::vector<std::int32_t> entryStart;
  std::vector<Entry> entries;

  // The same entries by player: those of player p, by ascending map run, are
  // entries[playerEntries[k]] for k in playerEntryStart[p] .. [p+1), and
  // playerRuns[k] is their map run. cursor[p] remembers where the last
  // lookup for p ended, so that a table walking the map runs in order finds
  // each in a step.
  std::vector<std::int32_t> playerEntryStart;
  std::vector<std::int32_t> playerEntries;
  std::vector<std::int32_t> playerRuns;
  std::vector<std::int32_t> cursor;

  // Position in the player array of each player number, as last seen; each
  // use checks it against the array and rebuilds it when the array was
  // reordered.
  std::vector<std::int32_t> position;

  // The entry of a player number on a map run, or nullptr.
  Entry* find(std::int32_t mapRun, std::int32_t player);
  // The lines of an entry.
  std::span<const std::int32_t> linesOf(const Entry& entry) const {
    return std::span<const std::int32_t>(lines).subspan(entry.begin, entry.end - entry.begin);
  }
  // Entries of a map run.
  std::span<Entry> entriesOf(std::int32_t mapRun);
  // Position of player number `player` in `players` (-1 when it is not there).
  std::int32_t positionOf(std::span<PlInfo* const> players, std::int32_t player);
};

// The index for the current frag lines and map runs (gleveloffset); built on
// first use and kept in gInfo until the lines or the map runs change.
MapRunIndex& mapRunIndex(const StatsInfo& gInfo);

}  // namespace vortally
