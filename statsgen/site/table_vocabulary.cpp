// Display names and vocabulary sizes for the tables, read from Vortally's
// display tables.
#include "statsgen/site/table_vocabulary.h"

#include <algorithm>

#include "common/display_tables.h"
#include "common/game_catalogue.h"

namespace vortally {

namespace {

bool ValidMode(std::int32_t m) { return m >= 0 && m < vor::kGameModes; }

std::int32_t CountOf(const vor::CountTable& counts, std::int32_t m) {
  return ValidMode(m) ? counts[static_cast<std::size_t>(m)] : 0;
}

// Entry i of game mode m of a flat name table; the entries are terminated
// right after their end, so data() serves as a C string.
template <int Slots>
const char* NameOf(const vor::NameTable<Slots>& names, std::int32_t m, std::int32_t i) {
  if (!ValidMode(m) || i < 0 || i >= Slots) return "";
  return names[static_cast<std::size_t>(m) * Slots + static_cast<std::size_t>(i)].data();
}

// The counts UseNamesOfMetaLog settled on for one game mode.
struct CountsInEffect {
  std::int32_t mode = -1;
  std::int32_t weapons = 0;
  std::int32_t suicides = 0;
  std::int32_t events = 0;
};
CountsInEffect inEffect;

}  // namespace

void UseNamesOfMetaLog(std::int32_t m, std::span<const FragLine> frags) {
  if (!ValidMode(m)) return;
  std::int32_t weapon = -1, suicide = -1, event = -1;  // highest index used
  for (const FragLine& line : frags) {
    weapon = std::max({weapon, line[kVictimWeapon], line[kFragWeapon]});
    suicide = std::max(suicide, line[kSuicideType]);
    event = std::max({event, line[kEventOne], line[kEventTwo]});
  }
  auto count = [m](const vor::CountTable& base, const vor::CountTable& all, std::int32_t used) {
    const auto i = static_cast<std::size_t>(m);
    return used >= base[i] ? all[i] : base[i];
  };
  inEffect = {m, count(vor::weapNoBase(), vor::weapNo(), weapon),
              count(vor::suisNoBase(), vor::suisNo(), suicide),
              count(vor::evntNoBase(), vor::evntNo(), event)};
}

std::int32_t WeaponCount(std::int32_t m) {
  return m == inEffect.mode ? inEffect.weapons : CountOf(vor::weapNo(), m);
}
std::int32_t SuicideTypeCount(std::int32_t m) {
  return m == inEffect.mode ? inEffect.suicides : CountOf(vor::suisNo(), m);
}
std::int32_t EventCount(std::int32_t m) {
  return m == inEffect.mode ? inEffect.events : CountOf(vor::evntNo(), m);
}
std::int32_t RoleCount(std::int32_t m) { return CountOf(vor::roleNo(), m); }
std::int32_t EnvironmentCount(std::int32_t m) { return CountOf(vor::enviNo(), m); }

const char* WeaponName(std::int32_t m, std::int32_t i) {
  return NameOf<vor::kWeapSlots>(vor::weap(), m, i);
}
const char* WeaponShortName(std::int32_t m, std::int32_t i) {
  return NameOf<vor::kWeapSlots>(vor::weapShort(), m, i);
}
const char* SuicideName(std::int32_t m, std::int32_t i) {
  return NameOf<vor::kSuisSlots>(vor::suis(), m, i);
}
const char* EventName(std::int32_t m, std::int32_t i) {
  return NameOf<vor::kEvntSlots>(vor::evnt(), m, i);
}
const char* RoleName(std::int32_t m, std::int32_t i) {
  return NameOf<vor::kRoleSlots>(vor::role(), m, i);
}

}  // namespace vortally
