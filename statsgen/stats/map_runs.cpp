// Map runs, players per map and time. The whole-log routines walk the frag
// lines once; the per-player queries use the map run index.
#include "statsgen/stats/map_runs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "statsgen/console.h"
#include "statsgen/input/dates.h"
#include "statsgen/stats/exchange_sort.h"
#include "statsgen/stats/map_run_index.h"
#include "statsgen/stats/pseudo_players.h"

namespace vortally {

namespace {

// The lines both processed and stored in frags, never below 0; every walk in this file stops
// there, even when linesProcessed exceeds the stored lines.
std::int32_t lineCount(const MetaLogData& data) {
  return std::max(0, std::min(data.linesProcessed, static_cast<std::int32_t>(data.frags.size())));
}

// Lines [first, end) of map run r, cut to the frag lines that exist.
std::pair<std::int32_t, std::int32_t> runLines(const MetaLogData& data, const Statistics& stats, std::int32_t r) {
  // Run r needs both gleveloffset[r] and [r + 1]. With offsets {0, 2, 5, 6} and 5 stored lines,
  // run 1 gives {2, 5} and run 2 is cut to {5, 5}, empty.
  if (r < 0 || static_cast<std::size_t>(r) + 1 >= stats.gleveloffset.size()) return {0, 0};
  const std::int32_t first = std::max(stats.gleveloffset[r], 0);
  const std::int32_t end = std::min(stats.gleveloffset[r + 1], lineCount(data));
  return {first, std::max(first, end)};
}

std::int32_t runCount(const Statistics& stats) {
  const auto bound = static_cast<std::int32_t>(stats.gleveloffset.size()) - 1;
  // levelChanges cut to the runs gleveloffset can bound: 4 offsets and levelChanges 5 give 3 runs;
  // no offsets give 0.
  return std::max(0, std::min(stats.levelChanges, bound));
}

// Calls visit(player number) once for each distinct valid player of map run r;
// `stamp` is a work list of uniquePlayers entries, `mark` the value for r.
template <class Visit>
void forEachPlayerOfRun(const MetaLogData& data, const Statistics& stats, std::int32_t r, std::vector<std::int32_t>& stamp,
                        std::int32_t mark, Visit visit) {
  const auto [first, end] = runLines(data, stats, r);
  const auto players = static_cast<std::int32_t>(stamp.size());
  for (std::int32_t i = first; i < end; ++i) {
    for (const std::int32_t p : {data.frags[i][kVictim], data.frags[i][kKiller]}) {
      // stamp[p] == mark means p was already visited on this run; each run passes its own mark, so
      // stamp needs no reset between runs, and its initial -1 matches none. A player who is both
      // victim and killer of a line is visited once, and numbers outside stamp's size are skipped.
      if (p >= 0 && p < players && stamp[p] != mark) {
        stamp[p] = mark;
        visit(p);
      }
    }
  }
}

std::int32_t countAt(const Counts& counts, std::int32_t index) {
  return index >= 0 && static_cast<std::size_t>(index) < counts.size() ? counts[index] : 0;
}

// Net on a run: frags minus deaths minus suicides, a missing count taken as 0, e.g. 12 - 5 - 1 =
// 6.
std::int32_t mapNet(const PlInfo& record, std::int32_t mapRun) {
  return countAt(record.mapFrags, mapRun) - countAt(record.mapDeaths, mapRun) -
         countAt(record.mapSuicides, mapRun);
}

}  // namespace

void MapChanges(const MetaLogData& data, Statistics& stats) {
  const std::int32_t lines = lineCount(data);
  stats.gleveloffset.clear();
  for (std::int32_t i = 0; i < lines; ++i) {
    if (i == 0 || data.frags[i][kMapRun] != data.frags[i - 1][kMapRun]) {
      stats.gleveloffset.push_back(i);
    }
  }
  stats.levelChanges = static_cast<std::int32_t>(stats.gleveloffset.size());
  // The closing bound is linesProcessed: the example with 6 lines ends as {0, 2, 5, 6} with
  // levelChanges 3; with no lines only the bound is left and levelChanges is 0.
  stats.gleveloffset.push_back(data.linesProcessed);
  Print("        Number of Map Changes %ld\n", static_cast<long>(stats.levelChanges));
}

void PlayersPerMap(const MetaLogData& data, Statistics& stats) {
  const std::int32_t runs = runCount(stats);
  std::vector<std::int32_t> stamp(std::max(data.uniquePlayers, 0), -1);
  // The world and the teams are no players of a map run.
  std::vector<bool> pseudo(stamp.size(), false);
  for (std::size_t p = 0; p < pseudo.size() && p < data.playerNames.size(); ++p) {
    pseudo[p] = isPseudoPlayer(data.playerNames[p]);
  }
  stats.plpermap.assign(runs, 0);
  stats.playersServed = 0;
  // Stays -1 without runs; a run of only pseudo players gives 0.
  stats.maxPlayersPerMap = -1;
  for (std::int32_t r = 0; r < runs; ++r) {
    std::int32_t count = 0;
    // Pseudo players are stamped like the others but add nothing to the count.
    forEachPlayerOfRun(data, stats, r, stamp, r, [&](std::int32_t p) { count += pseudo[p] ? 0 : 1; });
    stats.plpermap[r] = count;
    stats.playersServed += count;
    stats.maxPlayersPerMap = std::max(stats.maxPlayersPerMap, count);
  }
}

void plSeenInMaps(const MetaLogData& data, const Statistics& stats, std::span<PlInfo* const> players) {
  for (std::size_t i = 0; i < players.size() && i < data.playerNames.size(); ++i) {
    players[i]->name = data.playerNames[i];
  }
  const std::int32_t runs = runCount(stats);
  // Sized by the smaller of uniquePlayers and the span, so every visited number indexes players.
  std::vector<std::int32_t> stamp(
      std::min<std::size_t>(std::max(data.uniquePlayers, 0), players.size()), -1);
  for (std::int32_t r = 0; r < runs; ++r) {
    // connects is only added to, once per run in which the player appears.
    forEachPlayerOfRun(data, stats, r, stamp, r, [&](std::int32_t p) { ++players[p]->connects; });
  }
}

void plMapUptime(const MetaLogData& data, Statistics& stats) {
  Print("        Map uptimes\n");
  const std::int32_t maps = std::max(data.uniqueMaps, 0);
  stats.mapUptime.assign(maps, 0);
  std::int64_t total = 0;  // a sum of spans of a damaged meta log may pass the range of a long
  std::string text;
  for (std::int32_t m = 0; m < maps; ++m) {
    const auto [first, end] = runLines(data, stats, m);
    // Measured from the run's first to its last line; a run without lines or a log without dates
    // keeps 0.
    if (data.carries(vor::kColDate) && end > first) {
      stats.mapUptime[m] = timediff(data, first, end - 1, 0, text);
    }
    total += stats.mapUptime[m];
  }
  secs2chardate(static_cast<std::int32_t>(std::clamp<std::int64_t>(
                    total, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max())),
                stats.mapTime);
}

std::int32_t getplTimeInMaps(const StatsInfo& gInfo, std::span<PlInfo* const> players,
                             std::int32_t player, std::int32_t mapRun) {
  if (!gInfo.carries(vor::kColDate)) return 0;
  if (player < 0 || static_cast<std::size_t>(player) >= players.size()) return 0;
  // player is an array position, while the index is keyed by the record's plIndex, which is what
  // find is given.
  const MapRunIndex::Entry* entry = mapRunIndex(gInfo).find(mapRun, players[player]->plIndex);
  return entry != nullptr ? entry->seconds : 0;
}

std::int32_t getplFPH(const StatsInfo& gInfo, std::span<PlInfo* const> players,
                      std::int32_t player, std::int32_t mapRun) {
  if (!gInfo.carries(vor::kColDate)) return 0;
  if (player < 0 || static_cast<std::size_t>(player) >= players.size()) return 0;
  // The whole run's length is the divisor, and a run shorter than minMapTime gives 0.
  const std::int32_t seconds = countAt(gInfo.mapUptime, mapRun);
  if (seconds <= 0 || seconds < gInfo.minMapTime) return 0;
  // E.g. a net of 10 over 1800 seconds is 10 / 0.5 = 20; a net of -3 over 7200 seconds is -1.5,
  // which becomes -1.
  const double perHour = mapNet(*players[player], mapRun) / (seconds / 3600.0);
  // Truncation toward zero; a short map run with a large net cannot overflow.
  constexpr double kLow = std::numeric_limits<std::int32_t>::min();
  constexpr double kHigh = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(std::clamp(std::trunc(perHour), kLow, kHigh));
}

std::int32_t getplMapsWon(const StatsInfo& gInfo, std::span<PlInfo* const> players,
                          std::int32_t player, std::int32_t mapRun) {
  if (player < 0 || static_cast<std::size_t>(player) >= players.size()) return 0;
  const MapRunIndex& index = mapRunIndex(gInfo);
  // The players with incidents on the map run, in the array's order.
  std::vector<std::int32_t> positions;
  for (const MapRunIndex::Entry& entry : index.entriesOf(mapRun)) {
    // Entries come by ascending player number; positionOf turns each into the caller's array
    // position, skipping players not in that array.
    const std::int32_t pos = index.positionOf(players, entry.player);
    if (pos < 0) continue;
    const PlInfo& record = *players[pos];
    if (isPseudoPlayer(record.name)) continue;
    const std::int32_t incidents = countAt(record.mapFrags, mapRun) +
                                   countAt(record.mapDeaths, mapRun) +
                                   countAt(record.mapSuicides, mapRun);
    // A player is placed only when frags + deaths + suicides on the run is above 0.
    if (incidents > 0) positions.push_back(pos);
  }
  // Sorted by position, nets follow the array's order, which exchangeSortOrder sees and which so
  // fixes the order of ties.
  std::sort(positions.begin(), positions.end());
  std::vector<std::int32_t> nets;
  nets.reserve(positions.size());
  for (const std::int32_t pos : positions) nets.push_back(mapNet(*players[pos], mapRun));
  const std::vector<std::int32_t> order = exchangeSortOrder(nets);
  for (std::size_t place = 0; place < order.size(); ++place) {
    // order[place] indexes nets and positions alike; the first place is reported as 1, and a
    // player not placed gets 0.
    if (positions[order[place]] == player) return static_cast<std::int32_t>(place) + 1;
  }
  return 0;
}

}  // namespace vortally
