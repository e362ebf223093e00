// The awards (stats/awards.h) on the pages: the front page's table of the
// last day's and the last week's awards, and the ribbon of the last awards a
// player won on his page.
#pragma once

#include <cstdint>
#include <cstdio>

#include "statsgen/site/tables.h"

namespace vortally {

inline constexpr std::int32_t kRibbonAwards = 10;

// Two <table class="awards">, the last day's and the last week's awards
// (award, winner linked to his page when he has one, figure), each under
// an <h3> naming its days; an award nobody qualified for is left out, a
// <p class="awards"> stands for a day or week without any. Nothing without
// awards (a meta log without dates).
void TableAwards(std::FILE* out, const HtmlPaths& paths, const StatsInfo& gInfo, Players players);

// The current player's last kRibbonAwards awards, the newest first, as a
// <ul class="ribbon">; nothing when he has none.
void PlayerAwardRibbon(std::FILE* out, const StatsInfo& gInfo, const PageContext& page, Players players);

}  // namespace vortally
