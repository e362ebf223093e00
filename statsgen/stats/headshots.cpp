// Counting the headshot frags of a Half-Life meta log.
#include "statsgen/stats/headshots.h"

#include <numeric>

#include "common/game_catalogue.h"
#include "statsgen/frag_line.h"

namespace vortally {

// Resets the result first, so outside the Half-Life family total stays 0 and both tables stay
// empty; the tables are sized only at the first counted headshot.
void CountHeadshots(const MetaLogData& data, std::int32_t weaponSlots, Headshots& out) {
  out = Headshots{};
  if (vor::parserFamilyOf(data.gameMode) != vor::ParserFamily::kHalfLife) return;
  const auto slots = static_cast<std::size_t>(weaponSlots > 0 ? weaponSlots : 0);
  for (std::int32_t i = 0; i < data.linesProcessed; ++i) {
    const FragLine& line = data.frags[static_cast<std::size_t>(i)];
    // Only an exact 1 in column 8 counts.
    if (line[kAltKiller] != 1) continue;
    const std::int32_t weapon = line[kFragWeapon];
    const std::int32_t killer = line[kKiller];
    // Skips lines whose weapon lies outside the slots, that have no killer, or whose killer is the
    // victim.
    if (weapon < 0 || static_cast<std::size_t>(weapon) >= slots || killer < 0 || killer == line[kVictim]) continue;
    if (out.total == 0) {
      out.byWeapon.assign(slots, 0);
      out.byPlayer.assign(static_cast<std::size_t>(data.uniquePlayers > 0 ? data.uniquePlayers : 0), Counts());
    }
    // A killer number at or beyond uniquePlayers is dropped, and is then left out of byWeapon and
    // total as well.
    if (static_cast<std::size_t>(killer) >= out.byPlayer.size()) continue;
    Counts& row = out.byPlayer[static_cast<std::size_t>(killer)];
    // Rows are zero-filled at a player's first headshot, so players without any keep an empty row.
    if (row.empty()) row.assign(slots, 0);
    ++row[static_cast<std::size_t>(weapon)];
    ++out.byWeapon[static_cast<std::size_t>(weapon)];
    ++out.total;
  }
}

// Sums the player's row over all weapons; an out-of-range number or an empty row gives 0.
std::int32_t HeadshotsOf(const Headshots& headshots, std::int32_t player) {
  if (player < 0 || static_cast<std::size_t>(player) >= headshots.byPlayer.size()) return 0;
  const Counts& row = headshots.byPlayer[static_cast<std::size_t>(player)];
  return std::accumulate(row.begin(), row.end(), 0);
}

}  // namespace vortally
