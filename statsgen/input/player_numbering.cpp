// Player and map run numbering. A player's number is the place of its name in
// the list of unique names sorted by lower-cased bytes; of several spellings
// that differ only in letter case the first one met (column 2 of all lines,
// then column 3) is kept. Each distinct text is lower-cased and looked up
// once, so numbering is a hash pass plus one sort of the unique names.
#include "statsgen/input/player_numbering.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

#include "statsgen/console.h"
#include "statsgen/input/helpers.h"

namespace vortally {

std::int32_t TextPool::intern(std::string_view text) {
  if (auto it = index_.find(text); it != index_.end()) return it->second;
  const auto id = static_cast<std::int32_t>(texts_.size());
  texts_.emplace_back(text);
  index_.emplace(texts_.back(), id);
  return id;
}

void TmpNames::set(std::int32_t row, Entry entry, std::string_view text) {
  TextPool& pool = entry == kMap ? maps_ : players_;
  rows_[static_cast<size_t>(row)][entry] = pool.intern(text);
}

const std::string& TmpNames::get(std::int32_t row, Entry entry) const {
  const TextPool& pool = entry == kMap ? maps_ : players_;
  return pool.text(id(row, entry));
}

void FindUniquePlayerMapNames(MetaLogData& gInfo, TmpNames& tmpPl) {
  Print("Step 3: Find unique player & map names.\n");
  const std::int32_t n = std::min(gInfo.linesProcessed, tmpPl.lines());
  const TextPool& spellings = tmpPl.players();

  // Each exact spelling leads to one case-folded name; names are gathered in
  // the order column 2 of every line, then column 3 of every line.
  std::vector<std::int32_t> folded(static_cast<size_t>(spellings.size()), -1);
  std::vector<std::string> foldedText;      // lower-cased unique names
  std::vector<std::int32_t> firstSpelling;  // spelling kept for each
  std::unordered_map<std::string, std::int32_t> byFolded;
  for (TmpNames::Entry column : {TmpNames::kVictimName, TmpNames::kKillerName}) {
    for (std::int32_t i = 0; i < n; ++i) {
      const std::int32_t spelling = tmpPl.id(i, column);
      if (folded[static_cast<size_t>(spelling)] >= 0) continue;
      std::string lower = spellings.text(spelling);
      LOWER(lower);
      auto [it, isNew] = byFolded.try_emplace(std::move(lower), static_cast<std::int32_t>(foldedText.size()));
      if (isNew) {
        foldedText.push_back(it->first);
        firstSpelling.push_back(spelling);
      }
      folded[static_cast<size_t>(spelling)] = it->second;
    }
  }

  // Sorted order of the case-folded names gives the player numbers. Folded
  // texts are distinct, so the order is total.
  std::vector<std::int32_t> order(foldedText.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](std::int32_t a, std::int32_t b) {
    return foldedText[static_cast<size_t>(a)] < foldedText[static_cast<size_t>(b)];
  });
  std::vector<std::int32_t> number(foldedText.size());
  tmpPl.uniqueNames.clear();
  tmpPl.uniqueNames.reserve(order.size());
  for (size_t place = 0; place < order.size(); ++place) {
    number[static_cast<size_t>(order[place])] = static_cast<std::int32_t>(place);
    tmpPl.uniqueNames.push_back(spellings.text(firstSpelling[static_cast<size_t>(order[place])]));
  }
  for (std::int32_t i = 0; i < n; ++i) {
    FragLine& frag = gInfo.frags[static_cast<size_t>(i)];
    frag[kVictim] = number[static_cast<size_t>(folded[static_cast<size_t>(tmpPl.id(i, TmpNames::kVictimName))])];
    frag[kKiller] = number[static_cast<size_t>(folded[static_cast<size_t>(tmpPl.id(i, TmpNames::kKillerName))])];
  }
  Print("        ...map names...\n");

  // A map run is a stretch of consecutive lines with the same map text
  // (letter case counting); pooled texts are equal exactly when their ids are.
  tmpPl.mapTexts.clear();
  std::int32_t currentMap = -1;
  for (std::int32_t i = 0; i < n; ++i) {
    const std::int32_t map = tmpPl.id(i, TmpNames::kMap);
    if (i == 0 || map != currentMap) {
      currentMap = map;
      tmpPl.mapTexts.push_back(tmpPl.maps().text(map));
    }
    gInfo.frags[static_cast<size_t>(i)][kMapRun] = static_cast<std::int32_t>(tmpPl.mapTexts.size()) - 1;
  }

  gInfo.uniquePlayers = static_cast<std::int32_t>(tmpPl.uniqueNames.size());
  gInfo.uniqueMaps = static_cast<std::int32_t>(tmpPl.mapTexts.size());
  Print("        Number of unique Player Names %ld\n", static_cast<long>(gInfo.uniquePlayers));
  Print("        Number of unique Map Names %ld\n", static_cast<long>(gInfo.uniqueMaps));
}

}  // namespace vortally
