// Buddy comparison tables: one column per buddy, one row per weapon, type,
// event, class or overall figure, coloured like a heat map.
#include "statsgen/tables.h"

#include <cstdio>

namespace vortally {

void TableBuddyCalcMatrix(std::FILE*, const StatsInfo&, Players, std::int32_t) {
  std::printf("        Table TableBuddyCalcMatrix is not built yet.\n");
}

void TableBuddyShowMatrix(std::FILE*, const StatsInfo&, const BuddyMatrixDims&,
                          const std::array<std::string, 3>&, const std::vector<std::string>&,
                          const CountMatrix&) {
  std::printf("        Table TableBuddyShowMatrix is not built yet.\n");
}

}  // namespace vortally
