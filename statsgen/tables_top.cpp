// The top lists: players (and maps) ranked by one figure each, the best
// players per weapon and the most frequent deaths per suicide type.
#include "statsgen/tables.h"

#include <cstdio>

namespace vortally {

void TableTopFragsDeathsSuicides(std::FILE*, const StatsInfo&, Players, std::int32_t) {
  std::printf("        Table TableTopFragsDeathsSuicides is not built yet.\n");
}

void TableTopWeaponLamerz(std::FILE*, const StatsInfo&, Players) {
  std::printf("        Table TableTopWeaponLamerz is not built yet.\n");
}

void TableTopCreativeFODs(std::FILE*, const StatsInfo&, Players) {
  std::printf("        Table TableTopCreativeFODs is not built yet.\n");
}

}  // namespace vortally
