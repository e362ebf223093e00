// Player pages of earlier runs. A page is named after its player's ranking
// place, so when fewer players are ranked than last time the pages of the
// places beyond are no longer written; left in place they would be served
// with old figures.
#pragma once

#include "statsgen/stats_info.h"
#include "statsgen/site/site_batch.h"
#include "statsgen/site/tables.h"

namespace vortally {

// Finds every file in the player page directory that is named like a
// player page (`playerFile` + number + ".html") but is not the page of one of
// the first `rankedCount` players, prints one "Removing..." line per page and
// hands it to `batch`, which removes it once the run's files are in place.
// Other files are never touched.
void RemoveStalePlayerPages(const HtmlPaths& paths, const StatsInfo& gInfo, Players players, SiteBatch& batch);
// The same with a batch of its own, committed at once: the pages are removed
// before it returns; a page that cannot be removed ends the run (RunAbort 1).
void RemoveStalePlayerPages(const HtmlPaths& paths, const StatsInfo& gInfo, Players players);

}  // namespace vortally
