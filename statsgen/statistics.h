// What the statistics stage computes from the meta log data: every count,
// the player records and the player array, the map runs, the ranking, the
// buddies and the index of the lines by player and map run. Written by the
// statistics (stats/), read-only for the pages.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "statsgen/player_record.h"
#include "statsgen/settings.h"
#include "statsgen/stats/headshots.h"

namespace vortally {

struct MapRunIndex;
struct PlayerHistory;
struct AwardList;

struct Statistics {
  std::string mapTime;           // text of the summed map run times
  std::int32_t totalFrags = 0;
  std::int32_t totalSuicides = 0;
  Counts suicidesPerType;
  Counts incidentsPerType;
  std::int32_t totalEvents = 0;
  Counts eventsPerType;
  Counts roleIncidents;
  Counts roleEvents;
  Counts roleFrags;
  Counts roleDeaths;
  Counts roleSuicides;
  Counts weaponFrags;
  Counts victimWeaponFrags;
  CountMatrix weaponMatrix;
  CountMatrix roleMatrix;
  std::int32_t levelChanges = 0;
  Counts gleveloffset;
  Counts plpermap;
  Counts mapUptime;
  std::int32_t maxPlayersPerMap = 0;
  std::int32_t playersServed = 0;
  std::int32_t buddyCount = 0;
  std::array<std::int32_t, kMaxBuddies> buddies{};
  std::int32_t totalIncidents = 0;
  CountMatrix rankMatrix;
  std::int32_t rankedCount = 0;
  std::int32_t rankShown = 0;    // players the ranking matrix shows
  // Records of the world and the teams (stats/pseudo_players.h), the last
  // entries of `players`.
  std::int32_t pseudoPlayers = 0;
  // Bots among the listed players (PlInfo::bot). Unless `botsRanked`, they
  // stand behind the other players and before the world and the teams, and
  // are neither ranked nor in the top lists and awards.
  std::int32_t botPlayers = 0;
  // Bots are ranked like players: RankBots=1, or nobody but bots played
  // (`botsOnly`).
  bool botsRanked = false;
  bool botsOnly = false;
  std::array<std::int32_t, kRowLengths> fragRowHist{};
  std::array<std::int32_t, kRowLengths> deathRowHist{};
  Headshots headshots;           // Half-Life headshot frags (stats/headshots.h)

  // The player records, one per player number, and the player array that
  // every statistic and table reads. `players` holds pointers into
  // `playerRecords`; it is in player-number order until the ranking sorts it.
  std::vector<std::unique_ptr<PlInfo>> playerRecords;
  std::vector<PlInfo*> players;

  // Index of the frag lines by player and map run (map_run_index.h), built
  // by the statistics once the player array has its final order; read-only
  // afterwards, so the pages may share it.
  std::shared_ptr<const MapRunIndex> mapRunIndex;

  // Of a period's run (stats/periods.h): the number of the all-time player
  // page of each player number, -1 for a player without one. Empty for the
  // all-time run, whose player pages are numbered by `rankPos`.
  std::vector<std::int32_t> playerPages;

  // The week by week history of every player (stats/history.h), built for
  // the all-time run after the statistics; null for a period's run.
  std::shared_ptr<const PlayerHistory> history;
  // The awards of every day and week (stats/awards.h), of the all-time run;
  // null for a period's run.
  std::shared_ptr<const AwardList> awards;
};

}  // namespace vortally
