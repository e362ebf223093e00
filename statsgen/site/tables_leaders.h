// The front page's leaders: the best ranked players with links to their
// pages, for key word `TableLeaders`.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#include "statsgen/stats_info.h"
#include "statsgen/site/tables.h"

namespace vortally {

inline constexpr std::int32_t kLeadersShown = 10;

// The ranked players (the first rankedCount of the array, which the ranking
// leaves in its own order) sorted by place (`rankPos`).
std::vector<const PlInfo*> RankedByPlace(const StatsInfo& gInfo, Players players);

// A <table class="leaders"> of the first kLeadersShown ranked players in
// place order: place, name linked to the player's page, rank score, frags
// and deaths. Links are relative to Path (for the site pages). Without a
// ranked player: a <p class="leaders"> that says so.
void TableLeaders(std::FILE* out, const HtmlPaths& paths, const StatsInfo& gInfo, Players players);

}  // namespace vortally
