// Builds the index of the frag lines by player and by map run: one counting
// pass, one filling pass, then each player's lines split at the map run
// boundaries.
#include "statsgen/stats/map_run_index.h"

#include <algorithm>
#include <memory>

namespace vortally {

namespace {

bool isCurrent(const MapRunIndex& index, const StatsInfo& gInfo, std::int32_t lineCount,
               std::int32_t runCount) {
  return index.fragsData == gInfo.frags.data() &&
         index.offsetsData == gInfo.gleveloffset.data() && index.lineCount == lineCount &&
         index.runCount == runCount && index.playerCount == gInfo.uniquePlayers;
}

void build(MapRunIndex& index, const StatsInfo& gInfo, std::int32_t lineCount,
           std::int32_t runCount) {
  const std::int32_t players = gInfo.uniquePlayers > 0 ? gInfo.uniquePlayers : 0;
  index = MapRunIndex{};
  index.fragsData = gInfo.frags.data();
  index.offsetsData = gInfo.gleveloffset.data();
  index.lineCount = lineCount;
  index.runCount = runCount;
  index.playerCount = gInfo.uniquePlayers;

  auto valid = [&](std::int32_t p) { return p >= 0 && p < players; };
  index.lineStart.assign(players + 1, 0);
  for (std::int32_t i = 0; i < lineCount; ++i) {
    const FragLine& line = gInfo.frags[i];
    if (valid(line[kVictim])) ++index.lineStart[line[kVictim] + 1];
    if (line[kKiller] != line[kVictim] && valid(line[kKiller])) ++index.lineStart[line[kKiller] + 1];
  }
  for (std::int32_t p = 0; p < players; ++p) index.lineStart[p + 1] += index.lineStart[p];
  index.lines.resize(index.lineStart[players]);
  std::vector<std::int32_t> fill(index.lineStart.begin(), index.lineStart.end() - 1);
  for (std::int32_t i = 0; i < lineCount; ++i) {
    const FragLine& line = gInfo.frags[i];
    if (valid(line[kVictim])) index.lines[fill[line[kVictim]]++] = i;
    if (line[kKiller] != line[kVictim] && valid(line[kKiller])) index.lines[fill[line[kKiller]]++] = i;
  }

  // Map run of every line, from the run boundaries.
  std::vector<std::int32_t> runOfLine(lineCount, -1);
  for (std::int32_t r = 0; r < runCount; ++r) {
    const std::int32_t first = std::max(gInfo.gleveloffset[r], 0);
    const std::int32_t end = std::min(gInfo.gleveloffset[r + 1], lineCount);
    for (std::int32_t i = first; i < end; ++i) runOfLine[i] = r;
  }

  // Walking the players in ascending order leaves each run's entries sorted.
  std::vector<std::vector<MapRunIndex::Entry>> perRun(runCount);
  for (std::int32_t p = 0; p < players; ++p) {
    std::int32_t k = index.lineStart[p];
    const std::int32_t end = index.lineStart[p + 1];
    while (k < end) {
      const std::int32_t run = runOfLine[index.lines[k]];
      std::int32_t stop = k + 1;
      while (stop < end && runOfLine[index.lines[stop]] == run) ++stop;
      if (run >= 0) {
        MapRunIndex::Entry entry;
        entry.run = run;
        entry.player = p;
        entry.begin = k;
        entry.end = stop;
        perRun[run].push_back(entry);
      }
      k = stop;
    }
  }
  index.entryStart.assign(runCount + 1, 0);
  for (std::int32_t r = 0; r < runCount; ++r) {
    index.entryStart[r + 1] = index.entryStart[r] + static_cast<std::int32_t>(perRun[r].size());
  }
  index.entries.reserve(index.entryStart[runCount]);
  for (auto& run : perRun) index.entries.insert(index.entries.end(), run.begin(), run.end());

  index.playerEntryStart.assign(players + 1, 0);
  for (const MapRunIndex::Entry& entry : index.entries) ++index.playerEntryStart[entry.player + 1];
  for (std::int32_t p = 0; p < players; ++p) {
    index.playerEntryStart[p + 1] += index.playerEntryStart[p];
  }
  index.playerEntries.resize(index.entries.size());
  index.playerRuns.resize(index.entries.size());
  std::vector<std::int32_t> next(index.playerEntryStart.begin(), index.playerEntryStart.end() - 1);
  for (std::size_t e = 0; e < index.entries.size(); ++e) {
    const std::int32_t k = next[index.entries[e].player]++;
    index.playerEntries[k] = static_cast<std::int32_t>(e);
    index.playerRuns[k] = index.entries[e].run;
  }
  index.cursor = std::vector<std::int32_t>(index.playerEntryStart.begin(),
                                           index.playerEntryStart.end() - 1);
}

}  // namespace

MapRunIndex::Entry* MapRunIndex::find(std::int32_t mapRun, std::int32_t player) {
  if (mapRun < 0 || mapRun >= runCount || player < 0 || player >= playerCount) return nullptr;
  const std::int32_t first = playerEntryStart[player];
  const std::int32_t end = playerEntryStart[player + 1];
  std::int32_t k = cursor[player];
  // A few steps forward from the last lookup; otherwise a binary search.
  constexpr int kSteps = 4;
  int steps = 0;
  if (k > first && playerRuns[k - 1] >= mapRun) k = first - 1;
  while (k >= first && k < end && playerRuns[k] < mapRun && steps < kSteps) {
    ++k;
    ++steps;
  }
  if (k < first || (k < end && playerRuns[k] < mapRun)) {
    k = static_cast<std::int32_t>(
        std::lower_bound(playerRuns.begin() + first, playerRuns.begin() + end, mapRun) -
        playerRuns.begin());
  }
  cursor[player] = k;
  return k < end && playerRuns[k] == mapRun ? &entries[playerEntries[k]] : nullptr;
}

std::span<MapRunIndex::Entry> MapRunIndex::entriesOf(std::int32_t mapRun) {
  if (mapRun < 0 || mapRun >= runCount) return {};
  return std::span<Entry>(entries).subspan(entryStart[mapRun],
                                           entryStart[mapRun + 1] - entryStart[mapRun]);
}

std::int32_t MapRunIndex::positionOf(std::span<PlInfo* const> players, std::int32_t player) {
  auto matches = [&](std::int32_t p) {
    if (p < 0 || static_cast<std::size_t>(p) >= position.size()) return false;
    const std::int32_t pos = position[p];
    return pos >= 0 && static_cast<std::size_t>(pos) < players.size() &&
           players[pos]->plIndex == p;
  };
  if (matches(player)) return position[player];
  // The array was reordered (or is another array): map it afresh.
  std::int32_t highest = playerCount;
  for (const PlInfo* record : players) highest = std::max(highest, record->plIndex + 1);
  position.assign(highest > 0 ? highest : 0, -1);
  for (std::size_t pos = 0; pos < players.size(); ++pos) {
    const std::int32_t p = players[pos]->plIndex;
    if (p >= 0 && position[p] < 0) position[p] = static_cast<std::int32_t>(pos);
  }
  return player >= 0 && static_cast<std::size_t>(player) < position.size() ? position[player] : -1;
}

MapRunIndex& mapRunIndex(const StatsInfo& gInfo) {
  const std::int32_t lineCount =
      std::min(gInfo.linesProcessed, static_cast<std::int32_t>(gInfo.frags.size()));
  std::int32_t runCount = std::max(gInfo.levelChanges, 0);
  if (static_cast<std::int32_t>(gInfo.gleveloffset.size()) < runCount + 1) {
    runCount = std::max(static_cast<std::int32_t>(gInfo.gleveloffset.size()) - 1, 0);
  }
  std::shared_ptr<MapRunIndex>& held = gInfo.mapRunIndex.index;
  if (!held) held = std::make_shared<MapRunIndex>();
  MapRunIndex& index = *held;
  if (!isCurrent(index, gInfo, lineCount, runCount)) build(index, gInfo, std::max(lineCount, 0), runCount);
  return index;
}

}  // namespace vortally
