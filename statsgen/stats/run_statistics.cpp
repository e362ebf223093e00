// The statistics stage: counts, map runs, rows and netto percentages while
// the player array is in player-number order, then the array is ordered by
// incidents and the most active players are ranked, then the buddies.
#include "statsgen/stats/run_statistics.h"

#include "statsgen/stats/headshots.h"

#include <algorithm>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "statsgen/console.h"
#include "statsgen/stats/buddies.h"
#include "statsgen/stats/counts.h"
#include "statsgen/stats/headshots.h"
#include "statsgen/stats/map_run_index.h"
#include "statsgen/stats/map_runs.h"
#include "statsgen/stats/player_ranges.h"
#include "statsgen/stats/pseudo_players.h"
#include "statsgen/stats/ranking.h"
#include "statsgen/stats/rows.h"
#include "statsgen/stats_info.h"

namespace vortally {

namespace {

// Every frag line must name players and a map run that exist; the reader
// guarantees it, and every array below is indexed by these numbers.
bool linesAreNumbered(const MetaLogData& data) {
  const std::int32_t lines =
      std::min(data.linesProcessed, static_cast<std::int32_t>(data.frags.size()));
  for (std::int32_t i = 0; i < lines; ++i) {
    const FragLine& line = data.frags[i];
    if (line[kVictim] < 0 || line[kVictim] >= data.uniquePlayers || line[kKiller] < 0 ||
        line[kKiller] >= data.uniquePlayers || line[kMapRun] < 0 ||
        line[kMapRun] >= data.uniqueMaps) {
      Print("Err-RunStatistics: Frag line %ld names player %ld/%ld or map run %ld"
            " beyond %ld players and %ld map runs\n",
            static_cast<long>(i), static_cast<long>(line[kVictim]),
            static_cast<long>(line[kKiller]), static_cast<long>(line[kMapRun]),
            static_cast<long>(data.uniquePlayers), static_cast<long>(data.uniqueMaps));
      return false;
    }
  }
  return true;
}

}  // namespace

int RunStatistics(const Settings& settings, const MetaLogData& data, Statistics& stats,
                  unsigned threads) {
  if (data.linesProcessed > static_cast<std::int32_t>(data.frags.size()) ||
      !linesAreNumbered(data)) {
    return 1;
  }

  CreatePlayerRecords(data, stats, threads);
  std::vector<PlInfo*>& players = stats.players;

  MapChanges(data, stats);
  PlayersPerMap(data, stats);
  plSeenInMaps(data, stats, players);
  plMapUptime(data, stats);

  FragsDeathsSuisEvents(data, stats);
  CountHeadshots(data, static_cast<std::int32_t>(stats.weaponFrags.size()), stats.headshots);
  plFragsDeathsSuisEvents(data, players, threads);
  FillweapFDMatrix(data, stats);
  FillplayerFDMatrix(data, players);

  plFDSWinRow(data, stats, players, threads);
  plNettoPercent(data, stats, players);

  plInfoSort(settings, data, players, kSortAllByIncidents);
  // The world and the teams are no players: behind every player, never ranked.
  stats.pseudoPlayers = SetPseudoPlayersAside(players);
  // Bots play, but are not ranked: behind the players, before the world and
  // the teams. When nobody else played, or RankBots=1, they are ranked.
  const std::int32_t listed = data.uniquePlayers - stats.pseudoPlayers;
  const auto listedPlayers = std::span<PlInfo*>(players).first(static_cast<std::size_t>(std::max(listed, 0)));
  stats.botPlayers = static_cast<std::int32_t>(
      std::count_if(listedPlayers.begin(), listedPlayers.end(), [](const PlInfo* p) { return p->bot; }));
  stats.botsOnly = stats.botPlayers > 0 && stats.botPlayers == listed;
  stats.botsRanked = settings.rankBots != 0 || stats.botsOnly;
  if (!stats.botsRanked) SetBotsAside(listedPlayers);
  const std::int32_t competing = listed - (stats.botsRanked ? 0 : stats.botPlayers);
  stats.rankedCount = std::clamp(settings.ranked, 0, competing);
  // The rows of the rank matrix are zero-filled on the threads.
  stats.rankMatrix.clear();
  stats.rankMatrix.resize(stats.rankedCount);
  forPlayerRanges(stats.rankedCount, threads, [&](std::int32_t first, std::int32_t end) {
    for (std::int32_t r = first; r < end; ++r) stats.rankMatrix[r].assign(stats.rankedCount, 0);
  });
  FillMatrixWithPlayerData(data, stats, players);
  plIncidentBarrier(settings, stats, players, threads);
  VirtualFrags(stats, players);
  if (settings.ladderRanking != 0) {
    CalcLadderRanks(settings, data, stats, players);
  } else {
    CalcRank(stats, players);
  }
  RankIntensity(stats, players);

  std::vector<std::string> names;
  names.reserve(players.size());
  for (const PlInfo* p : players) names.push_back(p->name);
  WhoAreBuddies(settings, stats, names);
  BuildMapRunIndex(data, stats, threads);
  return 0;
}

}  // namespace vortally
