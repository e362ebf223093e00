// Links from the weapon sentence to the weapon top lists that exist.
#include "statsgen/top_list_links.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "statsgen/buddies.h"
#include "statsgen/table_vocabulary.h"
#include "statsgen/templates.h"

namespace vortally {

bool WeaponHasTopList(std::int32_t w, const StatsInfo& gInfo, Players players) {
  if (gInfo.topWeaponCount <= 0) return false;
  const auto count = std::min(static_cast<std::size_t>(std::max(gInfo.uniquePlayers, 0)),
                              players.size());
  // The rows as the top list computes them: column 6 is frags + deaths.
  std::vector<std::int32_t> cells(count * 7, 0);
  std::vector<std::int32_t*> rows(count);
  for (std::size_t i = 0; i < count; ++i) rows[i] = cells.data() + i * 7;
  CalcTopWeaponUsage(w, gInfo, players, rows);
  return std::any_of(rows.begin(), rows.end(), [&](const std::int32_t* row) {
    return row[6] >= gInfo.topWeaponMinUse && row[6] > 0;
  });
}

void WriteTopListLinkSentence(std::FILE* out, const StatsInfo& gInfo, Players players) {
  const std::int32_t m = gInfo.gameMode;
  std::vector<std::string_view> listed;
  for (std::int32_t w = 0; w < WeaponCount(m); ++w) {
    if (WeaponHasTopList(w, gInfo, players)) listed.emplace_back(WeaponName(m, w));
  }
  WriteWeaponSentence(out, listed, true);
}

}  // namespace vortally
