// The headshot table of key word "TableHeadshots".
#pragma once

#include <cstdio>

#include "statsgen/site/page_context.h"
#include "statsgen/site/tables.h"
#include "statsgen/stats_info.h"

namespace vortally {

// Nothing when the meta log marks no headshot. On a player page: the
// player's headshots per weapon with their share of his frags by that weapon,
// and his total. On a site page: the headshots per weapon with their share of
// the weapon's frags, then the headshot top list (the kHeadshotTopShown
// players with the most headshots; ties by name) with each one's share of
// his frags.
void TableHeadshots(std::FILE* out, const StatsInfo& gInfo, const PageContext& page, Players players,
                    const HtmlPaths* links = nullptr);

inline constexpr int kHeadshotTopShown = 10;

}  // namespace vortally
