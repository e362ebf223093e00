// The alias and ban lists of a run with their counters: what every player
// name passes through (player_lists.h reads and applies them). The lists
// (NameLists) are read before the first file and only read afterwards; the
// counters (NameCounters) are what applying them counts, and the counters of
// two stretches of a run add up (addCounters).
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace vorprep {

// Where an alias (upper-cased) leads: how many alias slots hold it and the
// group of the last of them, so one lookup gives the result of walking the
// whole alias table in file order.
struct AliasTarget {
  std::int32_t slots = 0;
  std::int32_t lastGroup = 0;
};

struct NameLists {
  std::vector<std::vector<std::string>> aliasList;  // per group: proper name, then aliases
  std::int32_t aliasNameCount = 0;
  std::int32_t aliasColumns = 0;
  // Upper-cased alias -> where it leads; built with aliasList.
  std::unordered_map<std::string, AliasTarget> aliasIndex;

  std::vector<std::string> banList;                 // banCount entries, upper-cased
  std::int32_t banCount = 0;
  std::vector<std::int32_t> banMatch;               // per entry: match kind 0..3
  std::int32_t banBuddyMode = 0;                    // 1: keep only lines of listed players
};

struct NameCounters {
  std::int32_t aliasRenamed = 0;                    // names the alias list replaced
  std::vector<std::int32_t> banHits;                // per entry: names it matched
  std::int32_t bannedLines = 0;                     // frag lines dropped, this log file
  std::int32_t bannedLinesTotal = 0;                // the same, all files of the run
};

struct NameFilters : NameLists, NameCounters {};

// Adds the counts of `later` to `into` (ban hits entry by entry).
inline void addCounters(NameCounters& into, const NameCounters& later) {
  into.aliasRenamed += later.aliasRenamed;
  if (into.banHits.size() < later.banHits.size()) into.banHits.resize(later.banHits.size(), 0);
  for (std::size_t i = 0; i < later.banHits.size(); ++i) into.banHits[i] += later.banHits[i];
  into.bannedLines += later.bannedLines;
  into.bannedLinesTotal += later.bannedLinesTotal;
}

// The counters set back to zero (one zero hit count per ban entry).
inline void clearCounters(NameCounters& counters) {
  counters.aliasRenamed = 0;
  for (std::int32_t& hits : counters.banHits) hits = 0;
  counters.bannedLines = 0;
  counters.bannedLinesTotal = 0;
}

}  // namespace vorprep
