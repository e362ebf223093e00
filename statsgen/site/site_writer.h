// Entry point of the page stage: the site pages, then the player pages, then
// the data files, put in place together.
#pragma once

#include <vector>

#include "statsgen/site/site_batch.h"
#include "statsgen/stats/periods.h"

namespace vortally {
struct StatsInfo;
struct HtmlPaths;

// Writes every site page but the player page template's own (page 3), then
// one page per ranked player, on at most `threads` threads (one: in that
// order on the calling thread), each into its temporary file, and hands them
// to `batch` in that order. Pages and console text are the same for every
// thread count. A page that cannot be written ends the run (RunAbort 1).
void WritePages(const HtmlPaths& paths, const StatsInfo& gInfo, unsigned threads, SiteBatch& batch);
// The same with a batch of its own, put in place when every page is written.
void WritePages(const HtmlPaths& paths, const StatsInfo& gInfo, unsigned threads);

// Removes the temporary files that an earlier run, ended by a kill, left in
// the directories of the pages, the player pages and the data files, and
// says how many there were.
void RemoveLeftovers(const HtmlPaths& paths);

// Removes the leftovers of earlier runs, writes the pages (WritePages on
// vor::threadCount() threads) and those of the periods, finds the player pages of earlier runs that
// this run does not write, writes <Core>.json and <Core>-data.js, and only
// then puts every file in place and removes the stale pages. Returns 0; a
// file that cannot be written ends the program with status 1 and leaves the
// site as it was.
int WriteSite(const HtmlPaths& paths, const StatsInfo& gInfo, const std::vector<PeriodRun>& periods = {});
}  // namespace vortally
