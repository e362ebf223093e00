// Map runs: where each begins, how many players each had and how long it
// lasted, in how many map runs each player was seen, and per player and map
// run the time present, the net frags per hour and the place.
#pragma once

#include <cstdint>
#include <span>

#include "statsgen/stats_info.h"

namespace vortally {

// levelChanges and gleveloffset (first line of each map run, then the line
// count); prints the number of map changes.
void MapChanges(const MetaLogData& data, Statistics& stats);
// plpermap (distinct players of each map run), playersServed (their sum) and
// maxPlayersPerMap (-1 without map runs). Needs MapChanges.
void PlayersPerMap(const MetaLogData& data, Statistics& stats);
// Copies playerNames[i] into the name of record i and counts connects (map
// runs in which the player is seen); `players` in player-number order.
void plSeenInMaps(const MetaLogData& data, const Statistics& stats, std::span<PlInfo* const> players);
// mapUptime (seconds of each map run, 0 without dates) and mapTime (the text
// of their sum).
void plMapUptime(const MetaLogData& data, Statistics& stats);

// Queries of the tables. `player` is a position in the player array as the
// caller holds it now; the answers come from an index of the lines built once.

// Seconds from the player's first to its last line in the map run (0 without
// dates, when absent or with a single line).
std::int32_t getplTimeInMaps(const StatsInfo& gInfo, std::span<PlInfo* const> players,
                             std::int32_t player, std::int32_t mapRun);
// Net frags per hour in the map run, truncated toward zero; 0 without dates
// or when the map run lasted 0 seconds or less than minMapTime.
std::int32_t getplFPH(const StatsInfo& gInfo, std::span<PlInfo* const> players,
                      std::int32_t player, std::int32_t mapRun);
// The player's place (1 = best net) among the players with incidents on the
// map run, ties in the order the exchange sort gives; 0 when absent.
std::int32_t getplMapsWon(const StatsInfo& gInfo, std::span<PlInfo* const> players,
                          std::int32_t player, std::int32_t mapRun);

}  // namespace vortally
