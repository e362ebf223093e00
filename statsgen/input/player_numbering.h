// The reader's temporary name table and the numbering of players and map
// runs: every distinct player name (letter case ignored) gets its place in
// the sorted list of unique names, every data line the numbers of its two
// players and of its map run.
#pragma once

#include <array>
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

// Name columns of the data lines (`tmpPl`): per line the map text (column 1)
// and the names of columns 2 and 3, each at most 31 characters. Texts are
// pooled, so a row is three numbers.
class TmpNames {
 public:
  enum Entry { kMap = 0, kVictimName = 1, kKillerName = 2 };

  explicit TmpNames(std::int32_t lines = 0) { resize(lines); }
  void resize(std::int32_t lines) { rows_.assign(static_cast<size_t>(lines), {}); }
  std::int32_t lines() const { return static_cast<std::int32_t>(rows_.size()); }

  void set(std::int32_t row, Entry entry, std::string_view text);
  const std::string& get(std::int32_t row, Entry entry) const;
  std::int32_t id(std::int32_t row, Entry entry) const { return rows_[static_cast<size_t>(row)][entry]; }
  const TextPool& maps() const { return maps_; }
  const TextPool& players() const { return players_; }

  // Results of FindUniquePlayerMapNames.
  std::vector<std::string> uniqueNames;  // sorted unique player names
  std::vector<std::string> mapTexts;     // map text of each map run

 private:
  TextPool maps_;
  TextPool players_;
  std::vector<std::array<std::int32_t, 3>> rows_;
};

// Numbers the players (slots 2 and 3) and the map runs (slot 1) of the first
// linesProcessed frag lines from `tmpPl`; sets uniquePlayers, uniqueMaps and
// fills tmpPl.uniqueNames and tmpPl.mapTexts. Prints its progress lines.
void FindUniquePlayerMapNames(MetaLogData& gInfo, TmpNames& tmpPl);

}  // namespace vortally
