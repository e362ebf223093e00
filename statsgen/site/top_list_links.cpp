// Links from the weapon sentence to the weapon top lists that exist.
#include "statsgen/site/top_list_links.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "statsgen/site/html_writer.h"
#include "statsgen/stats/pseudo_players.h"
#include "statsgen/stats/table_vocabulary.h"
#include "statsgen/site/templates.h"

namespace vortally {

bool WeaponHasTopList(std::int32_t w, const StatsInfo& gInfo, Players players) {
  if (gInfo.topWeaponCount <= 0) return false;
  const std::size_t count = CompetingPlayerCount(gInfo, players);
  // A row is taken when the player's frags and deaths with the weapon (as
  // CalcTopWeaponUsage counts them) reach the minimum; the order of the rows
  // does not matter for whether there is one.
  for (std::size_t i = 0; i < count; ++i) {
    const auto total = static_cast<std::int32_t>(std::int64_t{CountAt(players[i]->weaponFrags, w)} +
                                                 CountAt(players[i]->weaponDeaths, w));
    if (total >= gInfo.topWeaponMinUse && total > 0) return true;
  }
  return false;
}

void WriteTopListLinkSentence(std::FILE* out, const StatsInfo& gInfo, Players players) {
  const std::int32_t m = gInfo.gameMode;
  std::vector<std::string_view> listed;
  for (std::int32_t w = 0; w < WeaponCount(gInfo); ++w) {
    if (WeaponHasTopList(w, gInfo, players)) listed.emplace_back(WeaponName(m, w));
  }
  // Said in one line when no weapon has a list.
  if (listed.empty()) {
    std::fputs("No player has used a weapon that often yet.", out);
    return;
  }
  std::fputs("Jump to: ", out);
  WriteWeaponSentence(out, listed, true);
}

}  // namespace vortally
