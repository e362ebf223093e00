// Vocabulary sizes in effect, from the display tables' sizes before and
// after the appended names.
#include "statsgen/input/names_in_effect.h"

#include <algorithm>

#include "common/display_tables.h"
#include "common/game_catalogue.h"

namespace vortally {

namespace {

bool ValidMode(std::int32_t m) { return m >= 0 && m < vor::kGameModes; }

}  // namespace

// A count keeps the base size unless some line uses an index at or past it, and then takes the
// full size. For example, with base 20 and full size 22, a highest weapon index of 21 gives 22 and
// one of 19 gives 20. With no lines, used stays -1, so the base sizes are kept.
NamesInEffect NamesInEffectOf(std::int32_t m, std::span<const FragLine> frags) {
  if (!ValidMode(m)) return {};
  std::int32_t weapon = -1, suicide = -1, event = -1;  // highest index used
  for (const FragLine& line : frags) {
    weapon = std::max({weapon, line[kVictimWeapon], line[kFragWeapon]});
    suicide = std::max(suicide, line[kSuicideType]);
    event = std::max({event, line[kEventOne], line[kEventTwo]});
  }
  const auto i = static_cast<std::size_t>(m);
  auto count = [i](const vor::CountTable& base, const vor::CountTable& all, std::int32_t used) {
    return used >= base[i] ? all[i] : base[i];
  };
  return {count(vor::weapNoBase(), vor::weapNo(), weapon), count(vor::suisNoBase(), vor::suisNo(), suicide),
          count(vor::evntNoBase(), vor::evntNo(), event)};
}

NamesInEffect WholeVocabulary(std::int32_t m) {
  // A mode outside the table gives all-zero sizes, as NamesInEffectOf does.
  if (!ValidMode(m)) return {};
  const auto i = static_cast<std::size_t>(m);
  return {vor::weapNo()[i], vor::suisNo()[i], vor::evntNo()[i]};
}

}  // namespace vortally
