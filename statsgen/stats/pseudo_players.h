// Names in the meta log that stand for no player: the world, which kills
// players in some games ("[world]", the Quake III family's "<world>" after
// the brackets were made harmless), and the teams of Counter-Strike's team
// results ("***CT***", "***TERRORIST***"), which Vorprep writes as a
// player so that a team's result has someone to belong to. Their lines stay
// in every count (a world kill is a death of its victim, a team result an
// event), but they are never ranked, listed, linked or searched as players:
// the statistics put their records behind every real player's.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>

#include "statsgen/stats_info.h"

namespace vortally {

bool isWorldPseudoPlayer(std::string_view name);
bool isTeamPseudoPlayer(std::string_view name);
inline bool isPseudoPlayer(std::string_view name) {
  return isWorldPseudoPlayer(name) || isTeamPseudoPlayer(name);
}
// The team of a team pseudo-player ("CT" of "***CT***"); the name itself
// for any other name.
std::string_view teamOfPseudoPlayer(std::string_view name);

// Moves the pseudo-players' records behind all others, keeping the order of
// both groups; returns how many were moved.
std::int32_t SetPseudoPlayersAside(std::span<PlInfo*> players);

// Moves the bots' records behind the other players, keeping the order of
// both groups; returns how many were moved. `players` are the listed ones.
std::int32_t SetBotsAside(std::span<PlInfo*> players);

// The real players: the first ListedPlayerCount entries of the player
// array once the statistics are done.
std::size_t ListedPlayerCount(std::int32_t uniquePlayers, std::int32_t pseudoPlayers,
                              std::size_t arraySize);
inline std::size_t ListedPlayerCount(const StatsInfo& gInfo, std::span<PlInfo* const> players) {
  return ListedPlayerCount(gInfo.uniquePlayers, gInfo.pseudoPlayers, players.size());
}

// The players the top lists and the awards compare: the listed players but
// the bots, unless bots are ranked like players (Statistics::botsRanked).
inline std::size_t CompetingPlayerCount(const StatsInfo& gInfo, std::span<PlInfo* const> players) {
  const std::size_t listed = ListedPlayerCount(gInfo, players);
  const auto bots = static_cast<std::size_t>(gInfo.botsRanked ? 0 : std::max(gInfo.botPlayers, 0));
  return listed > bots ? listed - bots : 0;
}

}  // namespace vortally
