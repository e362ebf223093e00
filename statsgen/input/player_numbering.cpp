// Player and map run numbering. A player's number is the place of its name in
// the list of unique names sorted by lower-cased bytes; of several spellings
// that differ only in letter case the first one met (column 2 of all lines,
// then column 3) is kept. Each distinct text is lower-cased and looked up
// once, so numbering is a hash pass plus one sort of the unique names.
#include "statsgen/input/player_numbering.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

#include "common/threads.h"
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

namespace {

// Lines [begin, end) of a share of the frag lines.
struct Share {
  std::int32_t begin = 0;
  std::int32_t end = 0;
  bool startsRun = false;             // its first line begins a map run
  std::vector<std::int32_t> runMaps;  // map text of each map run beginning in it
  std::int32_t firstRun = 0;          // number of the first of those
};

std::vector<Share> shares(std::int32_t lines, unsigned threads) {
  const std::int32_t count = threads <= 1 ? 1 : static_cast<std::int32_t>(threads) * 4;
  const std::int32_t size = (lines + count - 1) / count;
  std::vector<Share> result;
  for (std::int32_t begin = 0; begin < lines; begin += size) {
    Share share;
    share.begin = begin;
    share.end = std::min(lines, begin + size);
    result.push_back(share);
  }
  return result;
}

}  // namespace

void FindUniquePlayerMapNames(MetaLogData& gInfo, TmpNames& tmpPl, unsigned threads) {
  Print("Step 3: Find unique player & map names.\n");
  const std::int32_t n = std::min(gInfo.linesProcessed, static_cast<std::int32_t>(gInfo.frags.size()));
  const std::vector<FragLine>& frags = gInfo.frags;
  const TextPool& spellings = tmpPl.players;

  // Each exact spelling leads to one case-folded name; names are gathered in
  // the order column 2 of every line, then column 3 of every line.
  std::vector<std::int32_t> folded(static_cast<size_t>(spellings.size()), -1);
  std::vector<std::string> foldedText;      // lower-cased unique names
  std::vector<std::int32_t> firstSpelling;  // spelling kept for each
  std::unordered_map<std::string, std::int32_t> byFolded;
  for (const FragSlot column : {kVictim, kKiller}) {
    for (std::int32_t i = 0; i < n; ++i) {
      const std::int32_t spelling = frags[static_cast<size_t>(i)][column];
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
  // The player number of each spelling.
  std::vector<std::int32_t> playerOf(folded.size(), 0);
  for (size_t s = 0; s < folded.size(); ++s) {
    if (folded[s] >= 0) playerOf[s] = number[static_cast<size_t>(folded[s])];
  }
  Print("        ...map names...\n");

  // A map run is a stretch of consecutive lines with the same map text
  // (letter case counting); pooled texts are equal exactly when their ids
  // are. Each share first finds the map runs that begin in it, then, with
  // the runs before it counted, rewrites its lines.
  std::vector<Share> parts = shares(n, threads);
  vor::parallelFor(parts.size(), threads, [&](std::size_t p) {
    Share& share = parts[p];
    std::int32_t previous = share.begin > 0 ? frags[static_cast<size_t>(share.begin) - 1][kMapRun] : -1;
    for (std::int32_t i = share.begin; i < share.end; ++i) {
      const std::int32_t map = frags[static_cast<size_t>(i)][kMapRun];
      if (i == 0 || map != previous) {
        if (i == share.begin) share.startsRun = true;
        share.runMaps.push_back(map);
      }
      previous = map;
    }
  });
  tmpPl.mapTexts.clear();
  for (Share& share : parts) {
    share.firstRun = static_cast<std::int32_t>(tmpPl.mapTexts.size());
    for (const std::int32_t map : share.runMaps) tmpPl.mapTexts.push_back(tmpPl.maps.text(map));
  }
  vor::parallelFor(parts.size(), threads, [&](std::size_t p) {
    const Share& share = parts[p];
    std::int32_t run = share.firstRun - 1;  // the run the share's first line continues
    std::int32_t previous = -1;
    for (std::int32_t i = share.begin; i < share.end; ++i) {
      FragLine& frag = gInfo.frags[static_cast<size_t>(i)];
      const std::int32_t map = frag.get(kMapRun);
      if (i == share.begin ? share.startsRun : map != previous) ++run;
      previous = map;
      frag.set(kMapRun, run);
      frag.set(kVictim, playerOf[static_cast<size_t>(frag.get(kVictim))]);
      frag.set(kKiller, playerOf[static_cast<size_t>(frag.get(kKiller))]);
    }
  });

  gInfo.uniquePlayers = static_cast<std::int32_t>(tmpPl.uniqueNames.size());
  gInfo.uniqueMaps = static_cast<std::int32_t>(tmpPl.mapTexts.size());
  Print("        Number of unique Player Names %ld\n", static_cast<long>(gInfo.uniquePlayers));
  Print("        Number of unique Map Names %ld\n", static_cast<long>(gInfo.uniqueMaps));
}

}  // namespace vortally
