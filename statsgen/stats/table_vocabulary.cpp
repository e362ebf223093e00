// Display names and vocabulary sizes for the tables, read from Vortally's
// display tables.
#include "statsgen/stats/table_vocabulary.h"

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

}  // namespace

std::int32_t WeaponCount(const MetaLogData& data) { return data.namesInEffect.weapons; }
std::int32_t SuicideTypeCount(const MetaLogData& data) { return data.namesInEffect.suicides; }
std::int32_t EventCount(const MetaLogData& data) { return data.namesInEffect.events; }

std::int32_t WeaponCount(std::int32_t m) { return CountOf(vor::weapNo(), m); }
std::int32_t SuicideTypeCount(std::int32_t m) { return CountOf(vor::suisNo(), m); }
std::int32_t EventCount(std::int32_t m) { return CountOf(vor::evntNo(), m); }
std::int32_t RoleCount(std::int32_t m) { return CountOf(vor::roleNo(), m); }
std::int32_t EnvironmentCount(std::int32_t m) { return CountOf(vor::enviNo(), m); }

const char* WeaponName(std::int32_t m, std::int32_t i) {
  return NameOf<vor::kWeapSlots>(vor::weap(), m, i);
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
