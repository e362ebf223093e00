// Buddies and top lists: the players whose statistics the buddy tables show
// side by side, and the per-player rows of the suicide-type and weapon top
// lists, sorted for the table code.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "statsgen/stats_info.h"

namespace vortally {

// buddyCount and buddies (positions in `names`, the players' names in the
// array's current order): the configured buddy names found there, or, with
// none configured or a negative buddyMode, the first |buddyMode| players
// (at most rankedCount and 20).
void WhoAreBuddies(const Settings& settings, Statistics& stats, std::span<const std::string> names);

// Top-list rows: `rows` holds one pointer per player (uniquePlayers of them)
// to a row owned by the caller; the routines fill the rows and reorder the
// pointers, largest key first, in the exchange sort's order.

// Row: [0] position in the player array, [1] suicidesPerType[type].
void CalcTopCreativeFODs(std::int32_t type, const StatsInfo& gInfo,
                         std::span<PlInfo* const> players, std::span<std::int32_t*> rows);

// Row: [0] position, [1] key = net x 10000 / total (the lowest int32 when the
// total is 0), [2] net = frags - deaths, [3] weaponFrags, [4] weaponDeaths,
// [5] 0, [6] total = frags + deaths; rows need 7 entries.
void CalcTopWeaponUsage(std::int32_t weapon, const StatsInfo& gInfo,
                        std::span<PlInfo* const> players, std::span<std::int32_t*> rows);

}  // namespace vortally
