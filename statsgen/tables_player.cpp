// Player page tables: the weapon usage chart, frags and deaths per weapon,
// and the buddy list.
#include "statsgen/tables.h"

#include <cstdio>

namespace vortally {

void TablePlayerWeaponUsage(std::FILE*, const StatsInfo&, Players, std::int32_t) {
  std::printf("        Table TablePlayerWeaponUsage is not built yet.\n");
}

void TablePlayerFragsDeaths(std::FILE*, const StatsInfo&, Players, std::int32_t) {
  std::printf("        Table TablePlayerFragsDeaths is not built yet.\n");
}

void TablePlayerList(std::FILE*, const StatsInfo&, Players, std::int32_t) {
  std::printf("        Table TablePlayerList is not built yet.\n");
}

}  // namespace vortally
