// Ranking tables: the ranking matrix, the ranked player list and the
// ranking summary linked to the player pages.
#include "statsgen/tables.h"

#include <cstdio>

namespace vortally {

void TableRankingMatrix(std::FILE*, const StatsInfo&, Players, std::int32_t) {
  std::printf("        Table TableRankingMatrix is not built yet.\n");
}

void TableRankingPlayerList(std::FILE*, const StatsInfo&, Players, std::int32_t) {
  std::printf("        Table TableRankingPlayerList is not built yet.\n");
}

void TableRankingSummery(std::FILE*, const HtmlPaths&, const StatsInfo&, Players) {
  std::printf("        Table TableRankingSummery is not built yet.\n");
}

}  // namespace vortally
