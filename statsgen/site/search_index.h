// The data of the player search, split by the beginnings of the names so
// that the search box loads only a small part of it, and only when it is
// used. A name is found by the beginning of any of its words (words are
// parted by blanks and other ASCII characters that are neither letters nor
// digits). Each word beginning is keyed by its first characters: an ASCII
// letter or digit stands for itself in lower case, every other character
// (and the end of the word) for "_". The entries of one key go to
// "<Core>-search-<key>.js"; a key with more than kSearchShardLimit entries is
// split by its next character, up to kSearchKeyDepth characters. The list of
// the keys with their entry counts is "<Core>-search.js". Both are scripts,
// so that pages opened from disk can load them too:
//   vortallySearchIndex([["a",812],["b",640],...]);
//   vortallySearchShard("st",[["Stacy_Keech","players/VortallyPlayer3.html",4,null],...]);
// An entry is the name (UTF-8), the link to the player's page (null without
// one), his place (null when not ranked) and, when not ranked, the note that
// says why ("not ranked yet: 3 of 30 incidents"), then, when he has any,
// the list of his other names, whose words are filed like his name's.
// docs/json.md describes them.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "statsgen/site/site_batch.h"
#include "statsgen/site/tables.h"
#include "statsgen/stats_info.h"

namespace vortally {

inline constexpr std::size_t kSearchShardLimit = 1000;
inline constexpr std::size_t kSearchKeyDepth = 4;

// The key characters of the word beginnings of a name (UTF-8): for each word
// the first kSearchKeyDepth key characters, "_" for the end of the word.
// One string per word, repeated words once.
std::vector<std::string> SearchWordKeys(std::string_view utf8Name);

// The shards: key -> the positions (in `keys`, one list per player) of the
// players filed under it, each player once, in player order.
std::map<std::string, std::vector<std::size_t>> SearchShards(const std::vector<std::vector<std::string>>& keys,
                                                            std::size_t limit = kSearchShardLimit);

// Writes the index and the shards of the run's players into their temporary
// files and hands them to `batch`; returns the names of the shards.
std::vector<std::string> WriteSearchData(const HtmlPaths& paths, const StatsInfo& gInfo, Players players, SiteBatch& batch);

}  // namespace vortally
