// Tables of frags and deaths per weapon, suicide type, event, player class
// and row length, and the weapon and class correlation matrices.
#include "statsgen/tables.h"

#include <cstdio>

namespace vortally {

void TableGlobalWeaponsFD(std::FILE*, const StatsInfo&, Players, std::int32_t) {
  std::printf("        Table TableGlobalWeaponsFD is not built yet.\n");
}

void TableGlobalCorrWFD(std::FILE*, const StatsInfo&, Players, std::int32_t) {
  std::printf("        Table TableGlobalCorrWFD is not built yet.\n");
}

}  // namespace vortally
