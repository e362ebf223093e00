// The statistics stage: counts, map runs, rows and netto percentages while
// the player array is in player-number order, then the array is ordered by
// incidents and the most active players are ranked, then the buddies.
#include "statsgen/stats/run_statistics.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "statsgen/console.h"
#include "statsgen/stats/buddies.h"
#include "statsgen/stats/counts.h"
#include "statsgen/stats/map_runs.h"
#include "statsgen/stats/ranking.h"
#include "statsgen/stats/rows.h"
#include "statsgen/stats_info.h"

namespace vortally {

namespace {

// Every frag line must name players and a map run that exist; the reader
// guarantees it, and every array below is indexed by these numbers.
bool linesAreNumbered(const StatsInfo& gInfo) {
  const std::int32_t lines =
      std::min(gInfo.linesProcessed, static_cast<std::int32_t>(gInfo.frags.size()));
  for (std::int32_t i = 0; i < lines; ++i) {
    const FragLine& line = gInfo.frags[i];
    if (line[kVictim] < 0 || line[kVictim] >= gInfo.uniquePlayers || line[kKiller] < 0 ||
        line[kKiller] >= gInfo.uniquePlayers || line[kMapRun] < 0 ||
        line[kMapRun] >= gInfo.uniqueMaps) {
      Print("Err-RunStatistics: Frag line %ld names player %ld/%ld or map run %ld"
            " beyond %ld players and %ld map runs\n",
            static_cast<long>(i), static_cast<long>(line[kVictim]),
            static_cast<long>(line[kKiller]), static_cast<long>(line[kMapRun]),
            static_cast<long>(gInfo.uniquePlayers), static_cast<long>(gInfo.uniqueMaps));
      return false;
    }
  }
  return true;
}

}  // namespace

int RunStatistics(StatsInfo& gInfo) {
  if (gInfo.linesProcessed > static_cast<std::int32_t>(gInfo.frags.size()) ||
      !linesAreNumbered(gInfo)) {
    return 1;
  }

  CreatePlayerRecords(gInfo);
  std::vector<PlInfo*>& players = gInfo.players;

  MapChanges(gInfo);
  PlayersPerMap(gInfo);
  plSeenInMaps(gInfo, players);
  plMapUptime(gInfo);

  FragsDeathsSuisEvents(gInfo);
  plFragsDeathsSuisEvents(gInfo, players);
  FillweapFDMatrix(gInfo);
  FillplayerFDMatrix(gInfo, players);

  plFDSWinRow(gInfo, players);
  plNettoPercent(gInfo, players);

  plInfoSort(gInfo, players, kSortAllByIncidents);
  gInfo.rankedCount = std::clamp(gInfo.ranked, 0, gInfo.uniquePlayers);
  gInfo.rankMatrix.assign(gInfo.rankedCount, Counts(gInfo.rankedCount, 0));
  FillMatrixWithPlayerData(gInfo, players);
  plIncidentBarrier(gInfo, players);
  VirtualFrags(gInfo, players);
  if (gInfo.ladderRanking != 0) {
    CalcLadderRanks(gInfo, players);
  } else {
    CalcRank(gInfo, players);
  }
  RankIntensity(gInfo, players);

  std::vector<std::string> names;
  names.reserve(players.size());
  for (const PlInfo* p : players) names.push_back(p->name);
  WhoAreBuddies(gInfo, names);
  return 0;
}

}  // namespace vortally
