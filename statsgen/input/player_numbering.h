// The reader's temporary name table and the numbering of players and map
// runs: every distinct player name (letter case ignored) gets its place in
// the sorted list of unique names, every data line the numbers of its two
// players and of its map run.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "statsgen/stats_info.h"

namespace vortally {

// Exact texts, each stored once and known by a small number.
class TextPool {
 public:
  TextPool() = default;
  // The index refers into the stored texts: moving keeps them in place,
  // copying would not.
  TextPool(const TextPool&) = delete;
  TextPool& operator=(const TextPool&) = delete;
  TextPool(TextPool&&) = default;
  TextPool& operator=(TextPool&&) = default;

  std::int32_t intern(std::string_view text);
  const std::string& text(std::int32_t id) const { return texts_[static_cast<size_t>(id)]; }
  std::int32_t size() const { return static_cast<std::int32_t>(texts_.size()); }

 private:
  std::deque<std::string> texts_;  // stable addresses for the index keys
  std::unordered_map<std::string_view, std::int32_t> index_;
};

// The reader's temporary name table (`tmpPl`): every distinct map text
// (column 1) and player name (columns 2 and 3) of the data lines, each at
// most 31 characters. Until the numbering, slots 1, 2 and 3 of each frag
// line hold the ids of its texts here.
struct TmpNames {
  TextPool maps;
  TextPool players;

  // Results of FindUniquePlayerMapNames.
  std::vector<std::string> uniqueNames;  // sorted unique player names
  std::vector<std::string> mapTexts;     // map text of each map run
};

// Numbers the players (slots 2 and 3) and the map runs (slot 1) of the first
// linesProcessed frag lines, whose slots hold the ids of their texts in
// `tmpPl`; sets uniquePlayers, uniqueMaps and fills tmpPl.uniqueNames and
// tmpPl.mapTexts. Prints its progress lines. The frag lines are rewritten on
// up to `threads` threads.
void FindUniquePlayerMapNames(MetaLogData& gInfo, TmpNames& tmpPl, unsigned threads = 1);

}  // namespace vortally
