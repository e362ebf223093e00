// Builds the index of the frag lines by player and by map run: one counting
// pass, one filling pass, then each player's lines split at the map run
// boundaries.
#include "statsgen/stats/map_run_index.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "statsgen/input/dates.h"
#include "statsgen/stats/player_ranges.h"

namespace vortally {

namespace {

bool isCurrent(const MapRunIndex& index, const MetaLogData& data, const Statistics& stats,
               std::int32_t lineCount, std::int32_t runCount) {
  return index.fragsData == data.frags.data() &&
         index.offsetsData == stats.gleveloffset.data() && index.lineCount == lineCount &&
         index.runCount == runCount && index.playerCount == data.uniquePlayers;
}

// Lines and map runs the index covers: the frag lines that exist, the map
// runs that gleveloffset bounds.
std::int32_t lineCountOf(const MetaLogData& data) {
  return std::max(std::min(data.linesProcessed, static_cast<std::int32_t>(data.frags.size())), 0);
}
std::int32_t runCountOf(const Statistics& stats) {
  std::int32_t runCount = std::max(stats.levelChanges, 0);
  if (static_cast<std::int32_t>(stats.gleveloffset.size()) < runCount + 1) {
    runCount = std::max(static_cast<std::int32_t>(stats.gleveloffset.size()) - 1, 0);
  }
  return runCount;
}

void build(MapRunIndex& index, const MetaLogData& data, const Statistics& stats,
           std::int32_t lineCount, std::int32_t runCount, unsigned threads) {
  const std::int32_t players = data.uniquePlayers > 0 ? data.uniquePlayers : 0;
  index.fragsData = data.frags.data();
  index.offsetsData = stats.gleveloffset.data();
  index.lineCount = lineCount;
  index.runCount = runCount;
  index.playerCount = data.uniquePlayers;

  auto valid = [&](std::int32_t p) { return p >= 0 && p < players; };
  index.lineStart.assign(players + 1, 0);
  for (std::int32_t i = 0; i < lineCount; ++i) {
    const FragLine& line = data.frags[i];
    if (valid(line[kVictim])) ++index.lineStart[line[kVictim] + 1];
    if (line[kKiller] != line[kVictim] && valid(line[kKiller])) ++index.lineStart[line[kKiller] + 1];
  }
  for (std::int32_t p = 0; p < players; ++p) index.lineStart[p + 1] += index.lineStart[p];
  index.lines.resize(index.lineStart[players]);
  std::vector<std::int32_t> fill(index.lineStart.begin(), index.lineStart.end() - 1);
  for (std::int32_t i = 0; i < lineCount; ++i) {
    const FragLine& line = data.frags[i];
    if (valid(line[kVictim])) index.lines[fill[line[kVictim]]++] = i;
    if (line[kKiller] != line[kVictim] && valid(line[kKiller])) index.lines[fill[line[kKiller]]++] = i;
  }

  // Map run of every line, from the run boundaries.
  std::vector<std::int32_t> runOfLine(lineCount, -1);
  for (std::int32_t r = 0; r < runCount; ++r) {
    const std::int32_t first = std::max(stats.gleveloffset[r], 0);
    const std::int32_t end = std::min(stats.gleveloffset[r + 1], lineCount);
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

  // Time present of every entry: from its first to its last line; entry by
  // entry, each in a range of its own player.
  if (data.carries(vor::kColDate)) {
    forPlayerRanges(players, threads, [&](std::int32_t first, std::int32_t end) {
      std::string text;
      for (std::int32_t k = index.playerEntryStart[first]; k < index.playerEntryStart[end]; ++k) {
        MapRunIndex::Entry& entry = index.entries[index.playerEntries[k]];
        const std::int32_t from = index.lines[entry.begin];
        const std::int32_t to = index.lines[entry.end - 1];
        entry.seconds = from < to ? timediff(data, from, to, 0, text) : 0;
      }
    });
  }
}

}  // namespace

const MapRunIndex::Entry* MapRunIndex::find(std::int32_t mapRun, std::int32_t player) const {
  if (mapRun < 0 || mapRun >= runCount || player < 0 || player >= playerCount) return nullptr;
  const auto first = playerRuns.begin() + playerEntryStart[player];
  const auto end = playerRuns.begin() + playerEntryStart[player + 1];
  const auto it = std::lower_bound(first, end, mapRun);
  return it != end && *it == mapRun ? &entries[playerEntries[it - playerRuns.begin()]] : nullptr;
}

std::span<const MapRunIndex::Entry> MapRunIndex::entriesOf(std::int32_t mapRun) const {
  if (mapRun < 0 || mapRun >= runCount) return {};
  return std::span<const Entry>(entries).subspan(entryStart[mapRun],
                                                 entryStart[mapRun + 1] - entryStart[mapRun]);
}

std::int32_t MapRunIndex::positionOf(std::span<PlInfo* const> players, std::int32_t player) const {
  if (player >= 0 && static_cast<std::size_t>(player) < position.size()) {
    const std::int32_t pos = position[player];
    if (pos >= 0 && static_cast<std::size_t>(pos) < players.size() && players[pos]->plIndex == player) {
      return pos;
    }
  }
  // Another array than the one the index was made from: search it.
  for (std::size_t pos = 0; pos < players.size(); ++pos) {
    if (players[pos]->plIndex == player) return static_cast<std::int32_t>(pos);
  }
  return -1;
}

void BuildMapRunIndex(const MetaLogData& data, Statistics& stats, unsigned threads) {
  auto index = std::make_shared<MapRunIndex>();
  build(*index, data, stats, lineCountOf(data), runCountOf(stats), threads);
  std::int32_t highest = index->playerCount;
  for (const PlInfo* record : stats.players) highest = std::max(highest, record->plIndex + 1);
  index->position.assign(highest > 0 ? highest : 0, -1);
  for (std::size_t pos = 0; pos < stats.players.size(); ++pos) {
    const std::int32_t p = stats.players[pos]->plIndex;
    if (p >= 0 && index->position[p] < 0) index->position[p] = static_cast<std::int32_t>(pos);
  }
  stats.mapRunIndex = std::move(index);
}

const MapRunIndex& mapRunIndex(const MetaLogData& data, const Statistics& stats) {
  const MapRunIndex* index = stats.mapRunIndex.get();
  if (index == nullptr || !isCurrent(*index, data, stats, lineCountOf(data), runCountOf(stats))) {
    throw std::logic_error("map run index missing or built from other lines");
  }
  return *index;
}

}  // namespace vortally
