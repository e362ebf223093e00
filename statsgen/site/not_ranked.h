// Why a player has no place in the ranking, as the player's page and the
// search tell him: "not ranked yet: N of M incidents", or that he is a bot.
#pragma once

#include <string>

#include "statsgen/stats_info.h"

namespace vortally {

// For a player without a place in the ranking. For one the incident barrier kept out:
// "not ranked yet: N of M incidents", N his incidents among the ranked
// players, M the barrier. For a player beyond the RankedPlayers most active
// ones: the same text with his incidents when they are below the barrier,
// else "not ranked: only the R most active players are ranked". For a bot
// while bots are not ranked: "a bot: bots are not ranked".
std::string NotRankedText(const StatsInfo& gInfo, const PlInfo& p);

}  // namespace vortally
