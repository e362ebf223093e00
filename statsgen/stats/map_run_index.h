// An index of the frag lines by player and map run, built once by the
// statistics, so that the per-player per-map questions of the tables (time
// present, place, rows) look only at the lines of that player on that map
// run. Once built it is never changed: pages written side by side share it.
#pragma once

#include <cstddef>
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

  // One entry per player seen in a map run: the player's lines there are
  // those naming it among the frag lines begin .. end (end excluded; begin
  // is its first line there, end - 1 its last). Entries of map run r are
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
  // The numbers of the lines of an entry, in file order: the lines begin ..
  // end that name its player as victim or killer.
  class EntryLines {
   public:
    class iterator {
     public:
      using value_type = std::int32_t;
      using difference_type = std::ptrdiff_t;
      iterator() = default;
      iterator(const FragLine* frags, std::int32_t line, std::int32_t end, std::int32_t player)
          : frags_(frags), line_(line), end_(end), player_(player) {
        skip();
      }
      std::int32_t operator*() const { return line_; }
      iterator& operator++() {
        ++line_;
        skip();
        return *this;
      }
      iterator operator++(int) {
        iterator before = *this;
        ++*this;
        return before;
      }
      friend bool operator==(const iterator& a, const iterator& b) { return a.line_ == b.line_; }

     private:
      void skip() {
        while (line_ < end_ && frags_[line_][kVictim] != player_ && frags_[line_][kKiller] != player_) ++line_;
      }
      const FragLine* frags_ = nullptr;
      std::int32_t line_ = 0;
      std::int32_t end_ = 0;
      std::int32_t player_ = 0;
    };
    EntryLines(const FragLine* frags, const Entry& entry) : frags_(frags), entry_(entry) {}
    iterator begin() const { return iterator(frags_, entry_.begin, entry_.end, entry_.player); }
    iterator end() const { return iterator(frags_, entry_.end, entry_.end, entry_.player); }

   private:
    const FragLine* frags_;
    Entry entry_;
  };
  EntryLines linesOf(const Entry& entry) const { return EntryLines(fragsData, entry); }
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
