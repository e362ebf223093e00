/*
 * Picks a player's not-ranked reason: the bot rule first, then the incident barrier, else the
 * limit on ranked players.
 */
#include "statsgen/site/not_ranked.h"

namespace vortally {

std::string NotRankedText(const StatsInfo& gInfo, const PlInfo& p) {
  if (p.bot && !gInfo.botsRanked) return "a bot: bots are not ranked";
  const std::int32_t needed = gInfo.incidentBarrier;
  const std::int32_t have = p.barrierIncidents >= 0 ? p.barrierIncidents : p.incidents;
  // With barrierIncidents -1, 12 incidents and a barrier of 20, this gives "not ranked yet: 12 of
  // 20 incidents".
  if (p.barrierIncidents >= 0 || have < needed) {
    return "not ranked yet: " + std::to_string(have) + " of " + std::to_string(needed) +
           " incidents";
  }
  return "not ranked: only the " + std::to_string(gInfo.ranked) + " most active players are ranked";
}

}  // namespace vortally
