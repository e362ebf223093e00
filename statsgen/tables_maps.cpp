// Map tables: the column chart of players (or a player's net frags per hour)
// per map run and the list of map runs with times and counts.
#include "statsgen/tables.h"

#include <cstdio>

namespace vortally {

void TableGlobalPlPerMap(std::FILE*, const StatsInfo&, Players, std::int32_t) {
  std::printf("        Table TableGlobalPlPerMap is not built yet.\n");
}

void TableGlobalMNPlPerMap(std::FILE*, const StatsInfo&, Players, std::int32_t) {
  std::printf("        Table TableGlobalMNPlPerMap is not built yet.\n");
}

}  // namespace vortally
