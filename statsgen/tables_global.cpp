// The general tables: misc run facts, the inventory of happenings and the
// overview of a player (or of the server).
#include "statsgen/tables.h"

#include <cstdio>

namespace vortally {

void TableGlobalMisc(std::FILE*, const StatsInfo&) {
  std::printf("        Table TableGlobalMisc is not built yet.\n");
}

void TableGlobalInventory(std::FILE*, const StatsInfo&) {
  std::printf("        Table TableGlobalInventory is not built yet.\n");
}

void TableOverview(std::FILE*, const StatsInfo&, Players, std::int32_t) {
  std::printf("        Table TableOverview is not built yet.\n");
}

}  // namespace vortally
