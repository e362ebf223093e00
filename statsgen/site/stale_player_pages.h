// Player pages of earlier runs. A page is named after its player's ranking
// place, so when fewer players are ranked than last time the pages of the
// places beyond are no longer written; left in place they would be served
// with old figures.
#pragma once

#include "statsgen/stats_info.h"
#include "statsgen/site/tables.h"

namespace vortally {

// Removes every file in the player page directory that is named like a
// player page (`playerFile` + number + ".html") but is not the page of one of
// the first `rankedCount` players. Other files are never touched. Prints one
// "Removing..." line per page; a page that cannot be removed ends the run
// (RunAbort 1).
void RemoveStalePlayerPages(const HtmlPaths& paths, const StatsInfo& gInfo, Players players);

}  // namespace vortally
