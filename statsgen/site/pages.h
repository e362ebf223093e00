// The page writer: one site page from its header template, and one page per
// ranked player from the player page template. Every page is written to a
// temporary file beside it and renamed into place when complete.
#pragma once

#include <cstdint>

#include "statsgen/stats_info.h"
#include "statsgen/site/tables.h"

namespace vortally {

// Writes site page `page` (0..12) from its template. Ends the run
// (RunAbort 1) when the page cannot be written.
void DoPage(const HtmlPaths& paths, StatsInfo& gInfo, Players players, std::int32_t page);

// Writes the page of each of the first `rankedCount` players, named after the
// player's ranking place, with progress on the console. Ends the run
// (RunAbort 1) when a page cannot be written; pages already written stay.
void PlayerStatsPages(const HtmlPaths& paths, StatsInfo& gInfo, Players players);

}  // namespace vortally
